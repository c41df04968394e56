import { describe, expect, it } from 'vitest';
import { formatDataText } from './formatDataText';
import { parseManualData } from './manualData';
import { optionLabelOf } from './optionLabel';
import { isPairedNumberField, pairFieldTitle, presetFormRows } from './pairedNumberFields';
import type { TemplateField } from '../document/resourceModel/fieldSpec';

describe('formatDataText', () => {
  const circular: Record<string, unknown> = {};
  circular.self = circular;
  it.each<[unknown, string]>([
    [undefined, ''],
    [null, ''],
    ['text', 'text'],
    [3, '3'],
    [false, 'false'],
    [{ a: [1] }, '{\n  "a": [\n    1\n  ]\n}'],
    [circular, '[object Object]'],
  ])('%j', (value, text) => expect(formatDataText(value)).toBe(text));
});

describe('paired number fields', () => {
  const numbers = (...labels: string[]): TemplateField[] => labels.map((label) => ({ label, property: { type: 'number' } }));
  it.each<[string[], boolean, string]>([
    [['落点x', '落点y'], true, '落点'],
    [['最小列', '最大列'], true, '数值范围'],
    [['开始时间', '结束时间'], true, '时间范围'],
    [['宽度', '高度'], true, '尺寸设置'],
    [['长', '宽'], true, '尺寸设置'],
    [['x', 'y'], true, '坐标设置'],
    [['起点列', '起点行'], true, '起点'],
    [['终点A', '终点B'], true, '终点'],
    [['y', 'x'], false, 'y和x'],
    [['数量', '时间'], false, '数量和时间'],
    [['', 'y'], false, ''],
  ])('%j', (labels, paired, title) => {
    const fields = numbers(...labels);
    expect(isPairedNumberField(fields, 0)).toBe(paired);
    expect(pairFieldTitle(fields, 0)).toBe(title);
  });

  it('needs two number fields', () => {
    const fields: TemplateField[] = [{ label: '最小', property: { type: 'number' } }, { label: '最大', property: { type: 'text' } }];
    expect(isPairedNumberField(fields, 0)).toBe(false);
    expect(isPairedNumberField(fields, 1)).toBe(false);
  });
});

describe('parseManualData', () => {
  it.each<[string, boolean, object]>([
    ['   ', true, { ok: true, hasData: false }],
    ['{"a":1}', true, { ok: true, hasData: true, data: { a: 1 } }],
    ['[1]', true, { ok: false, error: 'type' }],
    ['null', true, { ok: false, error: 'type' }],
    ['[1]', false, { ok: true, hasData: true, data: [1] }],
    ['{a: 1}', true, { ok: false, error: 'json' }],
    ['({ a: globalThis.polluted = 1 })', true, { ok: false, error: 'json' }],
  ])('%j', (text, requireObject, result) => expect(parseManualData(text, requireObject)).toEqual(result));

  it('evaluates nothing and keeps "__proto__" as own data', () => {
    const result = parseManualData('{"__proto__":{"polluted":1}}', true);
    expect(result.ok && result.hasData && Object.keys(result.data as object)).toEqual(['__proto__']);
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
    expect((globalThis as Record<string, unknown>).polluted).toBeUndefined();
  });
});

describe('presetFormRows', () => {
  const number = (label: string): TemplateField => ({ value: label, label, property: { type: 'number' } });
  const kinds = (fields: TemplateField[]) =>
    presetFormRows(fields).map((row) => (row.kind === 'pair' ? `${row.left.label}+${row.right.label}:${row.title}` : row.field.label));

  it.each<[string, TemplateField[], string[]]>([
    ['a pair shows once under its title', [number('落点x'), number('落点y'), number('数量')], ['落点x+落点y:落点', '数量']],
    ['constants are not shown', [{ value: 'M', label: 'M', property: { type: 'constant' } }, number('数量')], ['数量']],
    ['a middle field that pairs both ways starts the next pair', [number('起点x'), number('起点y'), number('起点z')],
      ['起点x+起点y:起点', '起点y+起点z:起点']],
  ])('%s', (_, fields, expected) => expect(kinds(fields)).toEqual(expected));
});

describe('optionLabelOf', () => {
  const options = [{ value: 'A', label: '甲' }, { value: 'B' }];
  it.each<[unknown, unknown, string]>([
    [options, 'A', '甲'],
    [options, 'B', 'B'],
    [options, 'Z', 'Z'],
    ['not a list', 3, '3'],
  ])('%j, %j', (list, item, label) => expect(optionLabelOf(list, item)).toBe(label));
});
