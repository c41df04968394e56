import { describe, expect, it, vi } from 'vitest';
import { knownKeyRank, scriptRunner, sortKeysHook } from '../../document/documentHooks';
import type { PlainObject } from '../../document/plainData';
import { copyForSave } from '../../document/saveCopy';
import { testTemplates, useTestResources } from '../../testing/fixtureResources';
import { randomJsonValues } from '../../testing/randomJson';
import { printedShape, walkSettledAhead } from './printedShape';

const printedLines = (value: unknown) => (JSON.stringify(value, null, 2) as string).split('\n').length;

describe('printedShape', () => {
  it('counts the lines of 500 generated values as JSON.stringify indents them', () => {
    for (const value of randomJsonValues(11, 500)) expect(printedShape(value).lines).toBe(printedLines(value));
  });

  it.each([
    { what: 'a number alone', value: 2 },
    { what: 'an empty object and an empty list', value: { a: {}, b: [] } },
    { what: 'nested lists', value: [[1, [2, 3]], [], [[]]] },
    { what: 'undefined, functions and symbols left out of an object', value: { a: undefined, b: () => 1, c: Symbol('c'), d: 1 } },
    { what: 'an object holding nothing printed', value: { a: { b: undefined } } },
    { what: 'undefined, functions and symbols as null in a list', value: [undefined, () => 1, Symbol('c')] },
    { what: 'numbers printed as null', value: [Number.NaN, Infinity] },
    { what: 'a date, printed as its text', value: { at: new Date(0) } },
    { what: 'a map, printed as an empty object', value: { map: new Map([[1, 2]]) } },
    { what: 'boxed values', value: [Object(1), Object('x'), Object(true)] },
    { what: 'a value printing a structure of its own', value: { a: { toJSON: () => ({ b: [1, 2] }) } } },
    { what: 'a value printing nothing', value: { a: { toJSON: () => undefined }, b: [{ toJSON: () => undefined }] } },
    { what: 'an object without prototype', value: Object.assign(Object.create(null), { a: [1] }) },
  ])('$what', ({ value }) => {
    expect(printedShape(value).lines).toBe(printedLines(value));
  });

  it.each([
    { what: 'no texts', value: [1, { a: null }], longest: 0 },
    { what: 'the longest text value, keys left out', value: { abcdef: 'abc', b: ['a"\\b', ''] }, longest: 4 },
  ])('longestText: $what', ({ value, longest }) => {
    expect(printedShape(value).longestText).toBe(longest);
  });

  it('counts a file form again after its document changed, the parts copied unchanged from their kept shapes', async () => {
    vi.spyOn(console, 'log').mockImplementation(() => {});
    useTestResources(undefined, testTemplates(['Spawn', 'Name']));
    await sortKeysHook({}, false);
    const level: PlainObject = { WaveManager: { Wave: [{ Spawn: [{ Name: 'a', Text: 'abc' }] }, { Spawn: [{ Name: 'b' }] }] } };
    const fileForm = async () => scriptRunner.runScripts(copyForSave(level, knownKeyRank()), false);
    const wave = (index: number) => (level.WaveManager as { Wave: { Spawn: PlainObject[] }[] }).Wave[index];
    for (const change of [() => {}, () => wave(0).Spawn.push({ Name: 'c', Hp: [1, 2] }), () => (wave(1).Spawn[0].Text = 'abcdef')]) {
      change();
      const form = await fileForm();
      expect(printedShape(form)).toEqual({ lines: printedLines(form), longestText: wave(1).Spawn[0].Text ? 6 : 3 });
    }
  });

  it('counts a file form from the shapes of its parts walked ahead', async () => {
    vi.spyOn(console, 'log').mockImplementation(() => {});
    useTestResources(undefined, testTemplates(['Spawn', 'Name']));
    await sortKeysHook({}, false);
    const level: PlainObject = { WaveManager: { Wave: [{ Spawn: [{ Name: 'a', Hp: [1, { b: 'abcd' }] }] }, { Spawn: [] }] } };
    const form = await scriptRunner.runScripts(copyForSave(level, knownKeyRank()), false);
    const spawnLists = (form.WaveManager as { Wave: { Spawn: object }[] }).Wave.map((wave) => wave.Spawn);
    await walkSettledAhead(spawnLists);
    expect(printedShape(form)).toEqual({ lines: printedLines(form), longestText: 4 });
  });
});
