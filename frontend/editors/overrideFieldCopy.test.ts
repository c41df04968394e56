import { describe, expect, it } from 'vitest';
import type { AttributeField } from './attributeTypes';
import { applyPastedFields, copyOverrideFields, pasteableFields, previewFields } from './overrideFieldCopy';

const field = (value: string, property: object): AttributeField => ({ value, label: value, property } as AttributeField);

const fields = [
  field('Scale', { type: 'range-number' }),
  field('Name', { type: 'text' }),
  field('Charmed', { type: 'switch' }),
  field('Boss', { type: 'constant', value: true }),
  field('Drop', { type: 'select' }),
  field('$Regen', { type: 'number' }),
];

describe('copyOverrideFields', () => {
  it('takes active fields as the form holds them: ranges unconverted, empty texts, constants by form value', () => {
    const formData = { ScaleMin: '2', ScaleMax: null, Name: '', Charmed: false, Boss: 'opened', Drop: '', $Regen: 4 };
    const all = { Scale: true, Name: true, Charmed: true, Boss: true, Drop: true, $Regen: true };
    expect(copyOverrideFields(fields, formData, all)).toEqual({ Scale: ['2'], Name: '', Charmed: false, Boss: 'opened', $Regen: 4 });
    expect(copyOverrideFields(fields, formData, { ...all, Name: false, Scale: false, $Regen: false })).toEqual({ Charmed: false, Boss: 'opened' });
    expect(copyOverrideFields(fields, { ScaleMin: '', ScaleMax: 3 }, { Scale: true })).toEqual({ Scale: [null, 3] });
  });
});

describe('pasting', () => {
  it('keeps the keys of the current fields and writes them activated; ranges from lists', () => {
    const item = JSON.parse('{"Scale":[1,2,3],"Name":"n","Unknown":1,"$Regen":2,"__proto__":{"x":1}}');
    const kept = pasteableFields(fields, item);
    expect(Object.keys(kept)).toEqual(['Scale', 'Name', '$Regen']);
    const formData: Record<string, unknown> = { ScaleMin: null, ScaleMax: null };
    const activations: Record<string, boolean> = {};
    expect(applyPastedFields(fields, kept, formData, activations)).toBe(3);
    expect(formData).toEqual({ ScaleMin: 1, ScaleMax: 2, Name: 'n', $Regen: 2 });
    expect(activations).toEqual({ Scale: true, Name: true, $Regen: true });
  });

  it.each<[unknown, unknown, unknown]>([[[5], 5, null], [[], null, null], ['x', null, null]])(
    'a range pasted from %j',
    (value, min, max) => {
      const formData: Record<string, unknown> = {};
      applyPastedFields(fields, { Scale: value }, formData, {});
      expect([formData.ScaleMin, formData.ScaleMax]).toEqual([min, max]);
    },
  );

  it.each([
    ['attributes and character properties', { Scale: [1], $Regen: 3 }, ['Scale', '$Regen']],
    ['character properties only', { $Regen: 3 }, ['$Regen']],
    ['nothing of the fields', { Nope: 4 }, []],
  ])('previews every field about to be pasted: %s', (_, pasted, keys) => {
    const listed = previewFields([...fields, { ...field('$Shield', { type: 'number' }), label: '护盾' }], pasted);
    expect(listed.map((entry) => entry.key)).toEqual(keys);
    expect(listed.length).toBe(applyPastedFields(fields, pasted, {}, {}));
  });
});
