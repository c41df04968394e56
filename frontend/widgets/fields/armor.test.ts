import { describe, expect, it } from 'vitest';
import { isArmorOptionDisabled, normalizeArmor, type ArmorOption } from './armor';
import { characterNames } from '../../document/resourceModel/characterRestriction';

const options: ArmorOption[] = [
  { value: 'Cone', slot: 'head' },
  { value: 'Bucket', slot: 'head' },
  { value: 'Door', slot: 'hand' },
  { value: 'Paper' },
  { value: 'Helmet', slot: 'head', whitelist: ['Basic'] },
  { value: 'Shield', blacklist: ['Imp'] },
  { value: 'Nobody', whitelist: [] },
];

describe('characterNames', () => {
  it.each([
    ['Basic', ['Basic']],
    ['', []],
    [['Basic', '', 'Imp', 'Basic', 3], ['Basic', 'Imp']],
    [new Set(['Imp']), ['Imp']],
    [null, []],
  ])('%j', (input, expected) => {
    expect(characterNames(input)).toEqual(expected);
  });
});

describe('normalizeArmor', () => {
  it.each([
    ['later piece of a slot wins', ['Cone', 'Door', 'Bucket'], ['Door', 'Bucket']],
    ['last duplicate stays', ['Paper', 'Door', 'Paper'], ['Door', 'Paper']],
    ['empty entries dropped', [null, '', 'Paper', undefined], ['Paper']],
    ['unknown pieces have no slot', ['X', 'Y'], ['X', 'Y']],
    ['not a list', 'Cone', []],
  ])('%s', (_case, values, expected) => {
    expect(normalizeArmor(values, options)).toEqual(expected);
  });
});

describe('isArmorOptionDisabled', () => {
  const option = (value: string) => options.find((candidate) => candidate.value === value)!;
  it.each([
    ['free piece', 'Door', [], [], false],
    ['slot held by another piece', 'Bucket', ['Cone'], [], true],
    ['the holder itself', 'Cone', ['Cone'], [], false],
    ['slotless pieces never conflict', 'Paper', ['Shield'], [], false],
    ['whitelist holds only the first of two', 'Helmet', [], ['Basic', 'Imp'], true],
    ['whitelist holds the one', 'Helmet', [], ['Basic'], false],
    ['empty whitelist', 'Nobody', [], ['Basic'], true],
    ['blacklist holds either', 'Shield', [], ['Basic', 'Imp'], true],
    ['no characters, no restriction', 'Nobody', [], [], false],
    ['a chosen piece that breaks a list stays removable', 'Shield', ['Shield'], ['Imp'], false],
  ])('%s', (_case, value, selected, characters, expected) => {
    expect(isArmorOptionDisabled(option(value), selected, characters, options)).toBe(expected);
  });
});
