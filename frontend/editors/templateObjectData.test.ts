import { describe, expect, it } from 'vitest';
import type { PlainObject } from '../document/plainData';
import { editorEvents } from './fixtures/editorTemplates';
import { checkRequiredNumbers, checkRequiredSelects, type RequiredKind } from './requiredChecks';
import { buildTemplateObjectData } from './templateObjectData';
import { initialTemplateForm, resetGroupFields, templateFormFrom } from './templateForm';
import { fieldsOf, type TemplateForm } from './templateTypes';
import type { EventTemplate } from '../document/resourceModel/eventTemplate';
import type { TemplateField } from '../document/resourceModel/fieldSpec';

const templateOf = (label: string) => (editorEvents() as EventTemplate[]).find((entry) => entry.label === label)!;
const template = (...properties: TemplateField[]): EventTemplate => ({ value: 'T', properties });
const field = (value: string, property: object): TemplateField => ({ value, label: value, property } as TemplateField);
const build = (t: EventTemplate, form: TemplateForm) => buildTemplateObjectData(t, form.values, form.groups, form.ranges);
const errorText = (label: string, kind: RequiredKind) => `${kind}:${label}`;

describe('the form of a template', () => {
  it('starts every kind at its first value', () => {
    const t = template(
      field('Text', { type: 'text' }),
      field('Num', { type: 'number', value: 2, default: 1 }),
      field('On', { type: 'boolean', default: true }),
      field('Region', { type: 'region' }),
      field('Pick', { type: 'select' }),
      field('Pool', { type: 'select-pool', default: ['A'] }),
      field('Range', { type: 'range-number', startDefault: 1 }),
      field('Override', { type: 'attributes' }),
      field('Mode', { type: 'constant', default: 'Sky' }),
      field('Odd', { type: 'odd' }),
    );
    expect(initialTemplateForm(t)).toEqual({
      values: { Text: '', Num: 2, On: true, Region: { x: 1, y: 1, z: 1, w: 1 }, Pick: '', Pool: [], Override: {}, Mode: 'Sky' },
      ranges: { Range: { start: 1, end: null } },
      groups: {},
    });
  });

  it.each<[string, unknown, unknown]>([
    ['[3, 5] gives start and end', [3, 5], { start: 3, end: 5 }],
    ['3 gives the start without an end', 3, { start: 3, end: null }],
    ['anything else keeps the defaults', 'x', { start: 5, end: 10 }],
  ])('a range read from %s', (_, stored, range) => {
    expect(templateFormFrom(templateOf('暴风雨'), { Duration: stored }).ranges.Duration).toEqual(range);
  });

  it('reads indexed keys from the list and other keys as they are; a group is on when it held a sub-field', () => {
    expect(templateFormFrom(templateOf('空投卡牌'), { Card: 'Pea', Pos: [7, 2], Other: 1 }).values).toEqual({ Card: 'Pea', 'Pos.0': 7, 'Pos.1': 2 });
    expect(templateFormFrom(templateOf('空投卡牌'), { Pos: 'no list' }).values).toEqual({ Card: '', 'Pos.0': 5, 'Pos.1': 3 });
    const bonus = templateOf('奖励');
    expect(templateFormFrom(bonus, { Card: 'Pea' })).toMatchObject({ values: { Sun: 50, Card: 'Pea' }, groups: { Extra: true } });
    expect(templateFormFrom(bonus, {}).groups).toEqual({ Extra: false });
  });

  it('resets a group that is switched off to the defaults of its sub-fields, not their values', () => {
    const values: PlainObject = { Sun: 100, Card: 'Pea' };
    resetGroupFields(fieldsOf(templateOf('奖励'))[0], values);
    expect(values).toEqual({ Sun: 25, Card: '' });
  });
});

describe('buildTemplateObjectData', () => {
  it('writes nothing for a template without fields', () => {
    expect(build(templateOf('恢复小推车'), initialTemplateForm(templateOf('恢复小推车')))).toBeUndefined();
  });

  it.each<[string, unknown, unknown]>([
    ['start and end', { start: 2, end: 4 }, { Duration: [2, 4] }],
    ['a start alone', { start: 6, end: null }, { Duration: 6 }],
    ['the defaults are left out', { start: 5, end: 10 }, {}],
    ['the start default without an end is left out', { start: 5, end: '' }, {}],
    ['no start is left out', { start: null, end: 3 }, {}],
  ])('a range with %s', (_, range, expected) => {
    const storm = templateOf('暴风雨');
    expect(buildTemplateObjectData(storm, {}, {}, { Duration: range as never })).toEqual(expected);
  });

  it('writes indexed keys as one list, constants, and optional fields only when filled', () => {
    const airdrop = templateFormFrom(templateOf('空投卡牌'), { Card: 'Pea', Pos: [4, 1] });
    expect(build(templateOf('空投卡牌'), airdrop)).toEqual({ Card: 'Pea', Pos: [4, 1] });
    const message = templateOf('显示提示文字');
    expect(build(message, { values: { Text: '', Time: 0 }, ranges: {}, groups: {} })).toEqual({ Text: '', Time: 0 });
    expect(build(message, { values: { Text: 'a', Time: null }, ranges: {}, groups: {} })).toEqual({ Text: 'a' });
    expect(build(templateOf('下雨'), initialTemplateForm(templateOf('下雨')))).toEqual({ Kind: 'Sun' });
  });

  it('writes an override without its null entries, and nothing when it is empty', () => {
    const mutation = templateOf('全场强化');
    expect(build(mutation, { values: { Attributes: { Health: 1, Scale: null } }, ranges: {}, groups: {} })).toEqual({ Attributes: { Health: 1 } });
    expect(build(mutation, { values: { Attributes: { Scale: null } }, ranges: {}, groups: {} })).toEqual({});
  });

  it('writes a group only while it is on, skipping its empty optional sub-fields', () => {
    const bonus = templateOf('奖励');
    expect(build(bonus, { values: { Sun: 75, Card: '' }, ranges: {}, groups: { Extra: true } })).toEqual({ Sun: 75 });
    expect(build(bonus, { values: { Sun: 75, Card: 'Pea' }, ranges: {}, groups: { Extra: false } })).toEqual({});
  });

  it('writes keys that name prototype members as own data', () => {
    const t = template(field('__proto__', { type: 'text' }), field('constructor.0', { type: 'number' }));
    const data = buildTemplateObjectData(t, JSON.parse('{"__proto__":"p","constructor.0":1}'), {}, {})!;
    expect(JSON.stringify(data)).toBe('{"__proto__":"p","constructor":[1]}');
  });
});

describe('required checks', () => {
  const checks = (t: EventTemplate, values: PlainObject, groups: Record<string, boolean> = {}, ranges = {}) => [
    checkRequiredSelects({ currentTemplate: t, dynamicForm: values, optionalGroupEnabled: groups, getErrorText: errorText }),
    checkRequiredNumbers({ currentTemplate: t, dynamicForm: values, rangeValues: ranges, optionalGroupEnabled: groups, getErrorText: errorText }),
  ];

  it.each<[string, EventTemplate, PlainObject, (string | null)[]]>([
    ['an empty select', template(field('S', { type: 'select' })), { S: '' }, ['single:S', null]],
    ['a select holding 0', template(field('S', { type: 'select' })), { S: 0 }, ['single:S', null]],
    ['an optional select', template(field('S', { type: 'select', optional: true })), { S: '' }, [null, null]],
    ['an empty pool', template(field('P', { type: 'select-pool' })), { P: [] }, ['pool:P', null]],
    ['a layer-1 pool of empty lists', template(field('P', { type: 'select-pool', layer: 1 })), { P: [[], []] }, ['pool:P', null]],
    ['a layer-1 pool with one filled list', template(field('P', { type: 'select-pool', layer: 1 })), { P: [[], ['A']] }, [null, null]],
    ['a layer-2 pool', template(field('P', { type: 'select-pool', layer: 2 })), { P: [[[]], [['A']]] }, [null, null]],
    ['a cleared number', template(field('N', { type: 'number' })), { N: null }, [null, 'number:N']],
    ['a number that is not one', template(field('N', { type: 'number' })), { N: NaN }, [null, 'number:N']],
    ['a number at 0', template(field('N', { type: 'number' })), { N: 0 }, [null, null]],
    ['a field named "constructor" read as own data', template(field('constructor', { type: 'number' })), {}, [null, 'number:constructor']],
    ['the first empty field only', template(field('A', { type: 'select' }), field('B', { type: 'select' })), {}, ['single:A', null]],
  ])('%s', (_, t, values, expected) => expect(checks(t, values)).toEqual(expected));

  it('needs a start in a required range', () => {
    const t = template(field('R', { type: 'range-number' }));
    expect(checks(t, {}, {}, { R: { start: '', end: 3 } })[1]).toBe('range-number:R');
    expect(checks(t, {}, {}, { R: { start: 1, end: null } })[1]).toBeNull();
  });

  it('checks the selects of a group that is on whatever their optional says, its numbers unless optional', () => {
    const bonus = templateOf('奖励');
    expect(checks(bonus, { Sun: null, Card: '' }, { Extra: false })).toEqual([null, null]);
    expect(checks(bonus, { Sun: null, Card: '' }, { Extra: true })).toEqual(['single:卡牌', 'number:阳光']);
  });
});
