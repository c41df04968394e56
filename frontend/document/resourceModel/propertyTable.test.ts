import { describe, expect, it } from 'vitest';
import {
  addableProperties,
  copyPropertyRows,
  initialPropertyValue,
  propertyEditor,
  type PropertyTemplate,
} from './propertyTable';

const properties: PropertyTemplate[] = [
  { value: 'Hp', type: 'int' },
  { value: 'Speed', type: 'float', whitelist: ['Basic'] },
  { value: 'Mode', type: 'select', blacklist: ['Imp'] },
  { value: 'Hidden', type: 'int', whitelist: [] },
];

describe('addableProperties', () => {
  const names = (rows: { PropertyName: string; Value: unknown }[], character: string) =>
    addableProperties(properties, rows, character).map((property) => property.value);
  it.each([
    ['no character filters nothing', [], '', ['Hp', 'Speed', 'Mode', 'Hidden']],
    ['whitelisted character', [], 'Basic', ['Hp', 'Speed', 'Mode']],
    ['blacklisted character', [], 'Imp', ['Hp']],
    ['never what the table holds', [{ PropertyName: 'Hp', Value: 1 }], 'Basic', ['Speed', 'Mode']],
  ])('%s', (_case, rows, character, expected) => {
    expect(names(rows, character)).toEqual(expected);
  });
});

describe('initialPropertyValue', () => {
  it.each([
    [{ type: 'int' }, 0],
    [{ type: 'text' }, 0],
    [{ type: 'select' }, ''],
    [{ type: 'float', default: 1.5 }, 1.5],
    [{ type: 'select', default: null }, null],
  ])('%j', (property, expected) => {
    expect(initialPropertyValue(property)).toBe(expected);
  });

  it('copies a default, never sharing it with the template', () => {
    const property: PropertyTemplate = { type: 'select-pool', default: [['a'], { k: 1 }] };
    const value = initialPropertyValue(property) as unknown[];
    expect(value).toEqual(property.default);
    (value[0] as string[]).push('b');
    expect(property.default).toEqual([['a'], { k: 1 }]);
  });
});

describe('propertyEditor', () => {
  it.each([
    [undefined, 'int'],
    [{ type: 'int' }, 'int'],
    [{ type: 'float' }, 'float'],
    [{ type: 'select' }, 'select'],
    [{ type: 'text' }, 'none'],
    [{}, 'none'],
  ])('%j', (property, expected) => {
    expect(propertyEditor(property)).toBe(expected);
  });
});

describe('copyPropertyRows', () => {
  it('copies each row and drops what is no row', () => {
    const rows = [{ PropertyName: 'Hp', Value: [1] }, 'junk', null];
    const copy = copyPropertyRows(rows);
    expect(copy).toEqual([{ PropertyName: 'Hp', Value: [1] }]);
    expect(copy[0]).not.toBe(rows[0]);
    expect(copy[0].Value).not.toBe((rows[0] as { Value: unknown }).Value);
    expect(copyPropertyRows('x')).toEqual([]);
  });
});
