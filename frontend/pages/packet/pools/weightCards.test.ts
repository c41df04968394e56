import { describe, expect, it } from 'vitest';
import { balanceCell, canSaveWeightForm, editCopyOf, rowCopyOf, weightCardOf, weightFormOf, type WeightForm } from './weightCards';

const form = (changes: Partial<WeightForm>): WeightForm => ({ ...weightFormOf({}), Name: 'A', ...changes });

describe('weightFormOf', () => {
  it.each([
    ['an empty card', {}, { Name: '', Weight: 20, MaxNum: 9, MaxMagnification: 0.1, MinNum: 3, MinMagnification: 3, upper: false, lower: false, Override: {} }],
    ['a new row', { Name: '', Weight: 20 }, { Name: '', Weight: 20, upper: false, lower: false }],
    ['a full card', { Name: 'A', Weight: 5, MaxNum: 2, MaxMagnification: 0.5, MinNum: 0, MinMagnification: 2, Override: { x: 2 } }, { Name: 'A', Weight: 5, MaxNum: 2, MaxMagnification: 0.5, MinNum: 0, MinMagnification: 2, upper: true, lower: true, Override: { x: 2 } }],
    ['half a pair', { Name: 'A', Weight: 5, MaxNum: 4 }, { MaxNum: 4, MaxMagnification: 0.1, upper: false }],
    ['a name that is no text', { Name: 3 }, { Name: '' }],
  ])('%s', (_name, card, expected) => {
    expect(weightFormOf(card)).toMatchObject(expected);
  });

  it('edits a copy of the override', () => {
    const card = { Name: 'A', Weight: 1, Override: { x: { y: 2 } } };
    weightFormOf(card).Override.x = 0;
    expect(card.Override).toEqual({ x: { y: 2 } });
  });
});

describe('canSaveWeightForm', () => {
  it.each([
    [form({}), true],
    [form({ Name: '' }), false],
    [form({ Weight: 0 }), false],
    [form({ Weight: undefined }), false],
    [form({ Weight: null }), false],
    [form({ Weight: 0.5 }), true],
  ])('%#', (value, expected) => expect(canSaveWeightForm(value)).toBe(expected));

  // The two keys of a pair stand together or not at all.
  it.each([
    ['an enabled upper pair without its count', form({ upper: true, MaxNum: undefined }), false],
    ['an enabled upper pair without its rate', form({ upper: true, MaxMagnification: undefined }), false],
    ['an enabled lower pair without its count', form({ lower: true, MinNum: null }), false],
    ['an enabled lower pair without its rate', form({ lower: true, MinMagnification: '' }), false],
    ['a disabled pair without its count', form({ upper: false, MaxNum: undefined }), true],
    ['an enabled lower pair with a count of 0', form({ lower: true, MinNum: 0 }), true],
  ])('%s', (_name, value, expected) => expect(canSaveWeightForm(value)).toBe(expected));
});

describe('weightCardOf', () => {
  it.each([
    ['no pairs', form({ Weight: 7 }), { Name: 'A', Weight: 7 }],
    ['the upper pair', form({ upper: true }), { Name: 'A', Weight: 20, MaxNum: 9, MaxMagnification: 0.1 }],
    ['the lower pair', form({ lower: true, MinNum: 0 }), { Name: 'A', Weight: 20, MinNum: 0, MinMagnification: 3 }],
    ['an override', form({ Override: { Hp: 5, Speed: null } }), { Name: 'A', Weight: 20, Override: { Hp: 5 } }],
    ['an override of nulls only', form({ Override: { Hp: null } }), { Name: 'A', Weight: 20 }],
  ])('%s', (_name, value, expected) => {
    expect(weightCardOf(value)).toEqual(expected);
  });

  it('drops MaxNum of a card that opened without MaxMagnification', () => {
    expect(weightCardOf(weightFormOf({ Name: 'A', Weight: 5, MaxNum: 4 }))).toEqual({ Name: 'A', Weight: 5 });
  });
});

describe('row copies', () => {
  const row = { Name: 'A', Weight: 5, MinNum: 0, MinMagnification: 2, Override: { Hp: 3 }, Other: 1 };
  it('edits the row with its override', () => {
    expect(editCopyOf(row)).toEqual({ Name: 'A', Weight: 5, MinNum: 0, MinMagnification: 2, Override: { Hp: 3 } });
  });
  it('copies the row without its override', () => {
    expect(rowCopyOf(row)).toEqual({ Name: 'A', Weight: 5, MinNum: 0, MinMagnification: 2 });
  });
});

describe('balanceCell', () => {
  it.each([
    [{}, 'MaxNum', '无限制'],
    [{ MinNum: 0 }, 'MinNum', '无限制'],
    [{ MinNum: 4 }, 'MinNum', '4'],
    [{}, 'MaxMagnification', '无'],
    [{ MinMagnification: 0 }, 'MinMagnification', '无'],
    [{ MaxMagnification: 0.5 }, 'MaxMagnification', '0.5'],
  ] as const)('%j %s', (row, key, text) => expect(balanceCell(row, key)).toBe(text));
});
