import { describe, expect, it } from 'vitest';
import type { PlainObject } from '../../../document/plainData';
import { initialFilter, searchSpawns, type SpawnSearchResult } from './spawnSearch';
import {
  applyBatchEdit,
  batchFieldPatch,
  clearAllSpawns,
  deleteHit,
  deleteHits,
  emptyBatchForm,
  overrideCharacter,
  type BatchForm,
} from './spawnEdits';

function wavesOf(...types: string[][]): PlainObject[] {
  return types.map((list) => ({ Spawn: list.map((Zombie) => ({ Zombie })) }));
}

function hitsOf(waves: unknown[], zombieTypes: string[] = []): SpawnSearchResult[] {
  return searchSpawns(waves, 1, { ...initialFilter(), zombieTypes }, String);
}

const typesOf = (waves: PlainObject[]): string[][] => waves.map((wave) => (wave.Spawn as PlainObject[]).map((s) => String(s.Zombie)));

describe('deleting', () => {
  it('removes exactly the hits, several in one wave in any order', () => {
    const waves = wavesOf(['A', 'B', 'A', 'C', 'A'], ['B', 'A']);
    const hits = hitsOf(waves, ['A']).reverse();
    hits.splice(1, 0, hits.splice(3, 1)[0]);
    expect(deleteHits(waves, hits)).toBe(4);
    expect(typesOf(waves)).toEqual([['B', 'C'], ['B']]);
  });

  it.each([
    ['the wave is gone', (waves: PlainObject[]) => waves.splice(1, 1)],
    ['the index is past the list', (waves: PlainObject[]) => (waves[1].Spawn as unknown[]).splice(0)],
    ['another spawn stands at the place', (waves: PlainObject[]) => (waves[1].Spawn as unknown[]).unshift({ Zombie: 'New' })],
  ])('a hit is skipped when %s', (_case, change) => {
    const waves = wavesOf(['A'], ['B', 'A']);
    const hits = hitsOf(waves, ['A']);
    change(waves);
    const before = JSON.stringify(waves.slice(1));
    expect(deleteHits(waves, hits)).toBe(1);
    expect(JSON.stringify(waves.slice(1))).toBe(before);
    expect(typesOf(waves)[0]).toEqual([]);
  });

  it('one hit', () => {
    const waves = wavesOf(['A', 'B']);
    const [, hit] = hitsOf(waves);
    expect(deleteHit(waves, hit)).toBe(true);
    expect(deleteHit(waves, hit)).toBe(false);
    expect(typesOf(waves)).toEqual([['A']]);
  });
});

describe('batch edit', () => {
  it.each([
    ['an empty form', {}, {}],
    ['only the type', { Zombie: 'B' }, { Zombie: 'B' }],
    ['a count', { Num: 3 }, { Num: 3 }],
    ['a random row', { Line: -1 }, { Line: -1 }],
    ['everything', { Zombie: 'B', Num: 2, Line: 4 }, { Zombie: 'B', Num: 2, Line: 4 }],
  ])('%s patches %j', (_case, form: Partial<BatchForm>, patch) => {
    expect(batchFieldPatch({ ...emptyBatchForm(), ...form })).toEqual(patch);
  });

  it.each([
    [
      'only the row sets Line -1 and keeps the rest',
      { Line: -1 },
      {},
      { Zombie: 'A', Num: 2, Line: -1, Override: { Hp: 1 } },
    ],
    ['an empty form and override change nothing', {}, {}, { Zombie: 'A', Num: 2, Line: 3, Override: { Hp: 1 } }],
    [
      'the override merges, null removes a key',
      { Zombie: 'B' },
      { Hp: null, Speed: 2 },
      { Zombie: 'B', Num: 2, Line: 3, Override: { Speed: 2 } },
    ],
    ['an override left empty goes', {}, { Hp: null }, { Zombie: 'A', Num: 2, Line: 3 }],
  ])('%s', (_case, form: Partial<BatchForm>, override: PlainObject, expected) => {
    const waves = [{ Spawn: [{ Zombie: 'A', Num: 2, Line: 3, Override: { Hp: 1 } }, { Zombie: 'A', Num: 2, Line: 3, Override: { Hp: 1 } }] }];
    expect(applyBatchEdit(hitsOf(waves), { ...emptyBatchForm(), ...form }, override)).toBe(2);
    expect(waves[0].Spawn).toEqual([expected, expected]);
  });

  it('gives every spawn its own copy of the override', () => {
    const waves = wavesOf(['A', 'A']);
    applyBatchEdit(hitsOf(waves), emptyBatchForm(), { Armor: { Hp: 5 } });
    const [first, second] = waves[0].Spawn as PlainObject[];
    expect(first.Override).toEqual({ Armor: { Hp: 5 } });
    expect((first.Override as PlainObject).Armor).not.toBe((second.Override as PlainObject).Armor);
  });

  it.each([
    [[], ''],
    [[['B', 'A']], 'B'],
  ])('the override editor is for the first hit: %j → "%s"', (types, character) => {
    expect(overrideCharacter(hitsOf(wavesOf(...types)))).toBe(character);
  });
});

describe('clearAllSpawns', () => {
  it('empties each Spawn in place and keeps the rest', () => {
    const spawn: unknown[] = [{ Zombie: 'A' }];
    const waves = [{ Spawn: spawn, Dynamic: [1], RandomSpawn: [2] }, {}, null, { Spawn: 'text' }];
    clearAllSpawns(waves);
    expect(waves).toEqual([{ Spawn: [], Dynamic: [1], RandomSpawn: [2] }, {}, null, { Spawn: 'text' }]);
    expect(waves[0]?.Spawn).toBe(spawn);
  });
});
