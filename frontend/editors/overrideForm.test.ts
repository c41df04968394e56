import { describe, expect, it } from 'vitest';
import type { PlainObject } from '../document/plainData';
import type { AttributeField } from './attributeTypes';
import { convertDollarProperties } from './dollarProperties';
import { buildOverrideForm, collectOverride } from './overrideForm';

const field = (value: string, property: object): AttributeField => ({ value, label: value, property } as AttributeField);

/** Opens an override the way the editor does, lets `edit` change the form, and saves it. */
function roundTrip(fields: AttributeField[], stored: PlainObject, edit?: (form: PlainObject, active: Record<string, boolean>) => void) {
  const editorForm = JSON.parse(JSON.stringify(stored)) as PlainObject;
  convertDollarProperties(editorForm, true);
  const { formData, activations } = buildOverrideForm(fields, editorForm);
  edit?.(formData, activations);
  const saved = collectOverride(fields, formData, activations);
  convertDollarProperties(saved, false);
  return { formData, activations, saved };
}

describe('range fields', () => {
  const scale = [field('Scale', { type: 'range-number' })];
  it.each<[string, PlainObject, unknown, unknown, unknown]>([
    ['{min, max}', { Scale: { min: 2, max: 5 } }, 2, 5, [2, 5]],
    ['a plain start', { Scale: 3 }, 3, null, [3]],
    ['a list', { Scale: [1.5, 4] }, 1.5, 4, [1.5, 4]],
    ['a list of one', { Scale: [7] }, 7, null, [7]],
  ])('%s opens and saves', (_, stored, min, max, saved) => {
    const result = roundTrip(scale, stored);
    expect([result.formData.ScaleMin, result.formData.ScaleMax, result.activations.Scale]).toEqual([min, max, true]);
    expect(result.saved).toEqual({ Scale: saved });
  });

  it.each<[string, unknown, unknown, unknown]>([
    ['only the end', '', 4, [null, 4]],
    ['texts become numbers', '2', '3', [2, 3]],
    ['neither', null, '', undefined],
  ])('%s', (_, min, max, saved) => {
    const { saved: result } = roundTrip(scale, {}, (form, active) => {
      Object.assign(form, { ScaleMin: min, ScaleMax: max });
      active.Scale = true;
    });
    expect(result.Scale).toEqual(saved);
  });

  it('starts inactive from its default when the override lacks it or holds null', () => {
    const delay = [field('Delay', { type: 'range-number', default: [1] })];
    for (const stored of [{}, { Delay: null }]) {
      const { formData, activations } = roundTrip(delay, stored);
      expect([formData.DelayMin, formData.DelayMax, activations.Delay]).toEqual([1, null, false]);
    }
  });
});

describe('every field type', () => {
  const fields = [
    field('Armor', { type: 'armor-check-select', default: ['Cone'] }),
    field('Health', { type: 'number' }),
    field('Name', { type: 'text', default: 'x' }),
    field('Drop', { type: 'select' }),
    field('Immune', { type: 'check-select' }),
    field('Rider', { type: 'attributes', default: { Health: 1 } }),
    field('Boss', { type: 'constant', value: true, default: false }),
    field('Flag', { type: 'constant', default: 'only' }),
    field('Charmed', { type: 'switch' }),
    field('Invisible', { type: 'boolean', default: true }),
    field('PropertyChange', { type: 'property-table' }),
    field('DeathEvent', { type: 'event-table' }),
    field('Summon', { type: 'select-pool', default: ['A'] }),
    field('Waves', { type: 'select-pool', layer: 1, default: [['A'], 'x'] }),
    field('Mystery', { type: 'mystery', default: 7 }),
  ];

  it('opens {} with every field inactive at the default of its type, and saves {}', () => {
    const { formData, activations, saved } = roundTrip(fields, {});
    expect(formData).toEqual({
      Armor: ['Cone'], Health: null, Name: 'x', Drop: null, Immune: [], Rider: { Health: 1 }, Boss: false, Flag: 'only',
      Charmed: false, Invisible: true, PropertyChange: [], DeathEvent: [], Summon: ['A'], Waves: [['A'], []], Mystery: 7,
    });
    expect(Object.values(activations).every((active) => !active)).toBe(true);
    expect(saved).toEqual({});
  });

  it('writes each active field by its type: 0 and false are written, empty values are not, constants write their fixed value', () => {
    const { saved } = roundTrip(fields, {}, (form, active) => {
      for (const key of Object.keys(active)) active[key] = true;
      Object.assign(form, { Health: 0, Name: '', Drop: '', Rider: {}, Boss: 'whatever', Charmed: false, Invisible: null });
    });
    expect(saved).toEqual({
      Armor: ['Cone'], Health: 0, Boss: true, Flag: 'only', Charmed: false, Summon: ['A'], Waves: [['A'], []],
    });
  });

  it('drops keys that are no fields of the class, and inactive fields', () => {
    const { saved } = roundTrip(fields, { Unknown: 1, Health: 5, Name: 'n' }, (_, active) => {
      active.Name = false;
    });
    expect(saved).toEqual({ Health: 5 });
  });

  it('copies what it opens and what it saves', () => {
    const stored = { Immune: ['Fire'], Rider: { Health: 2 } };
    const { formData, saved } = roundTrip(fields, stored);
    (formData.Immune as string[]).push('Ice');
    expect(stored.Immune).toEqual(['Fire']);
    expect(saved.Immune).not.toBe(formData.Immune);
  });
});

describe('character properties as "$" fields', () => {
  const fields = [field('$Regen', { type: 'number' }), field('$Shield', { type: 'number' })];
  const stored = (...entries: [string, unknown][]) => ({
    PropertyChange: entries.map(([PropertyName, Value]) => ({ PropertyName, Value })),
  });

  it.each<[string, PlainObject, ((form: PlainObject, active: Record<string, boolean>) => void) | undefined, unknown]>([
    ['repeated names open with the first value and save one entry', stored(['Regen', 1], ['Regen', 2]), undefined,
      [{ PropertyName: 'Regen', Value: 1 }]],
    ['one entry per active field, in field order', stored(['Shield', 2], ['Regen', 1]), undefined,
      [{ PropertyName: 'Regen', Value: 1 }, { PropertyName: 'Shield', Value: 2 }]],
    ['an emptied field leaves no entry', stored(['Regen', 1], ['Shield', 2]), (form) => { form.$Regen = ''; },
      [{ PropertyName: 'Shield', Value: 2 }]],
    ['an inactive field leaves no entry', stored(['Regen', 1]), (_, active) => { active.$Regen = false; }, undefined],
    ['properties not offered are dropped', stored(['Other', 1]), undefined, undefined],
  ])('%s', (_, override, edit, expected) => {
    expect(roundTrip(fields, override, edit).saved.PropertyChange).toEqual(expected);
  });

  it('a "$" field replaces the entry of its name in a property table that stays', () => {
    const withTable = [field('PropertyChange', { type: 'property-table' }), ...fields];
    const { saved } = roundTrip(withTable, stored(['Other', 'a'], ['Regen', 1]), (form) => { form.$Regen = 9; });
    expect(saved.PropertyChange).toEqual([{ PropertyName: 'Other', Value: 'a' }, { PropertyName: 'Regen', Value: 9 }]);
  });
});

describe('convertDollarProperties', () => {
  it.each<[string, unknown, boolean, unknown]>([
    ['load skips malformed entries and keeps the list', { PropertyChange: [{ PropertyName: '' }, 'x', { PropertyName: 'A', Value: 1 }] }, true,
      { PropertyChange: [{ PropertyName: '' }, 'x', { PropertyName: 'A', Value: 1 }], $A: 1 }],
    ['load keeps an existing "$" key', { $A: 5, PropertyChange: [{ PropertyName: 'A', Value: 1 }] }, true,
      { $A: 5, PropertyChange: [{ PropertyName: 'A', Value: 1 }] }],
    ['save of a lone "$" key keeps it', { $: 1 }, false, { $: 1 }],
    ['save with no properties removes the list', { PropertyChange: 'broken', A: 1 }, false, { A: 1 }],
    ['save: a later entry replaces the value but keeps the first position',
      { PropertyChange: [{ PropertyName: 'A', Value: 1 }, { PropertyName: 'B', Value: 2 }, { PropertyName: 'A', Value: 3 }] }, false,
      { PropertyChange: [{ PropertyName: 'A', Value: 3 }, { PropertyName: 'B', Value: 2 }] }],
    ['not an object', 'text', false, 'text'],
  ])('%s', (_, value, load, expected) => {
    convertDollarProperties(value, load);
    expect(value).toEqual(expected);
  });

  it('keeps a property named "__proto__" as own data', () => {
    const override = JSON.parse('{"PropertyChange":[{"PropertyName":"__proto__","Value":{"polluted":1}}]}');
    convertDollarProperties(override, true);
    expect(Object.keys(override)).toEqual(['PropertyChange', '$__proto__']);
    override['$constructor'] = 2;
    convertDollarProperties(override, false);
    expect(Object.getPrototypeOf(override)).toBe(Object.prototype);
    expect(JSON.stringify(override)).toBe(
      '{"PropertyChange":[{"PropertyName":"__proto__","Value":{"polluted":1}},{"PropertyName":"constructor","Value":2}]}',
    );
  });
});

describe('keys that name prototype members', () => {
  it('opens and saves fields named "__proto__" and "constructor" as own data', () => {
    const fields = [field('__proto__', { type: 'text' }), field('constructor', { type: 'number' })];
    const { activations, saved } = roundTrip(fields, JSON.parse('{"__proto__":"own","toString":1}'));
    expect(activations).toEqual(JSON.parse('{"__proto__":true,"constructor":false}'));
    expect(JSON.stringify(saved)).toBe('{"__proto__":"own"}');
    expect(Object.getPrototypeOf(saved)).toBe(Object.prototype);
  });
});
