import { describe, expect, it } from 'vitest';
import { chooseHandItem, cleanHandLine, handItemsOf, handSelectCount } from './handItems';

describe('handItemsOf', () => {
  it.each([
    [undefined, []],
    [null, []],
    [7, []],
    ['', []],
    ['   ', []],
    ['  Shovel  ', ['Shovel']],
    [['a', ' ', '', 3, null, 'b'], ['a', 'b']],
    [['a', 'b', 'c', 'd', 'e'], ['a', 'b', 'c', 'd']],
    [[' a '], [' a ']],
  ])('%j → %j', (arg, items) => {
    expect(handItemsOf(arg)).toEqual(items);
  });
});

describe('handSelectCount', () => {
  it.each([
    [[], 1],
    [['a'], 2],
    [['a', 'b', 'c'], 4],
    [['a', 'b', 'c', 'd'], 4],
  ])('%j shows %i selects', (items, count) => {
    expect(handSelectCount(items)).toBe(count);
  });
});

describe('chooseHandItem', () => {
  it.each([
    ['appends on the empty select', ['a'], 1, ' b ', ['a', 'b']],
    ['replaces a filled one', ['a', 'b'], 0, 'c', ['c', 'b']],
    ['"未选择" removes and moves the later ones up', ['a', 'b', 'c'], 1, '', ['a', 'c']],
    ['"未选择" on the empty select changes nothing', ['a'], 1, '', ['a']],
    ['never a fifth', ['a', 'b', 'c', 'd'], 4, 'e', ['a', 'b', 'c', 'd']],
    ['a blank value counts as empty', ['a', 'b'], 0, '  ', ['b']],
  ])('%s', (_case, items, index, value, expected) => {
    expect(chooseHandItem(items, index, value)).toEqual(expected);
  });
});

describe('cleanHandLine', () => {
  it.each([
    [{ Mode: 'Default', Arg: ['a'] }, { Mode: 'Default' }],
    [{ Mode: 'Hand', Arg: '  Shovel ' }, { Mode: 'Hand', Arg: ['Shovel'] }],
    [{ Mode: 'Hand', Arg: ' ' }, { Mode: 'Hand' }],
    [{ Mode: 'Hand', Arg: { a: 1 } }, { Mode: 'Hand' }],
    [{ Mode: 'Hand', Arg: ['a', 'b', 'c', 'd', 'e'] }, { Mode: 'Hand', Arg: ['a', 'b', 'c', 'd'] }],
    [{ Mode: 'Hand' }, { Mode: 'Hand' }],
  ])('%j → %j', (line, expected) => {
    cleanHandLine(line);
    expect(line).toEqual(expected);
  });
});
