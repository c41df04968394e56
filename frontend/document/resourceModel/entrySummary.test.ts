import { describe, expect, it } from 'vitest';
import { entrySummary, entryTitle, valueAtPath } from './entrySummary';
import type { EventTemplate } from './eventTemplate';

const zombies = [{ value: 'Basic', label: '普通' }, { value: 'Cone' }];
const options = { zombie: zombies };

function withDisplay(display: unknown[]): EventTemplate {
  return { value: 'E', label: '事件', display: display as EventTemplate['display'] };
}

describe('valueAtPath', () => {
  it.each([
    ['Num', { Num: 3 }, 3],
    ['A.B', { A: { B: 'x' } }, 'x'],
    ['A.B', { A: 'x' }, undefined],
    ['A', null, undefined],
    ['toString', {}, undefined],
  ])('%s of %j', (path, data, expected) => {
    expect(valueAtPath(data, path)).toBe(expected);
  });
});

describe('entryTitle', () => {
  it.each([
    [{ value: 'E', label: '事件' }, 'E', '事件'],
    [undefined, 'Raw<b>', 'Raw<b>'],
    [undefined, undefined, ''],
  ])('%j / %s', (template, name, expected) => {
    expect(entryTitle(template, name)).toBe(expected);
  });
});

describe('entrySummary', () => {
  it.each([
    ['no template, absent data', undefined, undefined, ''],
    ['no template, object as compact JSON', undefined, { A: 1, B: [2] }, '{"A":1,"B":[2]}'],
    ['no template, text as text', undefined, 'x', 'x'],
    ['template without display', { value: 'E' }, { A: 1 }, '{"A":1}'],
  ])('%s', (_case, template, data, expected) => {
    expect(entrySummary(template, data, options)).toBe(expected);
  });

  it.each([
    ['texts and values', ['数量:', { value: 'Num' }], { Num: 4 }, '数量:4'],
    ['require shows its label', [{ require: 'A.B', label: '有B' }], { A: { B: 0 } }, '有B'],
    ['require of null does not show', [{ require: 'A', label: '有A' }], { A: null }, '无参数'],
    ['nothing applies', [{ value: 'Missing' }, { require: 'X', label: 'x' }], {}, '无参数'],
    ['translated text', [{ value: 'Z', translate: zombies }], { Z: 'Basic' }, '普通'],
    ['entry without label gives its value', [{ value: 'Z', translate: zombies }], { Z: 'Cone' }, 'Cone'],
    ['list translated and joined', [{ value: 'Z', translate: zombies, join: '/' }], { Z: ['Basic', 'Giant', 3] }, '普通/Giant/3'],
    ['list joined by default', [{ value: 'Z' }], { Z: ['a', 'b'] }, 'a, b'],
    ['reference resolved against the options', [{ value: 'Z', translate: 'import:zombie' }], { Z: 'Basic' }, '普通'],
    ['object value as JSON', [{ value: 'O' }], { O: { k: 1 } }, '{"k":1}'],
    ['unknown piece shape', [{ other: 1 }, 7], {}, '无参数'],
  ])('display: %s', (_case, display, data, expected) => {
    expect(entrySummary(withDisplay(display), data, options)).toBe(expected);
  });

  it('translates nothing before the options have been read', () => {
    expect(entrySummary(withDisplay([{ value: 'Z', translate: zombies }]), { Z: 'Basic' }, null)).toBe('Basic');
  });
});
