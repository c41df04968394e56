import { describe, expect, it } from 'vitest';
import {
  initialFilter,
  noResultText,
  rangeChoices,
  searchSpawns,
  spawnDetails,
  type FindFilter,
  type FindScope,
} from './spawnSearch';

/** Twelve waves; wave n (from 1) holds a spawn of type "Z<n>" and, in every third wave, one of "A". */
function twelveWaves(): unknown[] {
  return Array.from({ length: 12 }, (_, i) => ({
    Spawn: [{ Zombie: `Z${i + 1}` }, ...((i + 1) % 3 === 0 ? [{ Zombie: 'A' }] : [])],
  }));
}

const label = (zombie: unknown): string => `<${String(zombie)}>`;

function found(filter: Partial<FindFilter>, waves = twelveWaves(), interval: unknown = 5): string[] {
  return searchSpawns(waves, interval, { ...initialFilter(), ...filter }, label).map(
    (hit) => `${hit.wave}/${hit.flag}:${String(hit.zombie)}`,
  );
}

describe('searchSpawns', () => {
  it.each<[string, Partial<FindFilter>, string[]]>([
    ['everything, in wave and list order', {}, ['1/1:Z1', '2/1:Z2', '3/1:Z3', '3/1:A', '4/1:Z4', '5/1:Z5', '6/2:Z6', '6/2:A', '7/2:Z7', '8/2:Z8', '9/2:Z9', '9/2:A', '10/2:Z10', '11/3:Z11', '12/3:Z12', '12/3:A']],
    ['round 2 of 5', { scope: 'flag', rangeValue: 2 }, ['6/2:Z6', '6/2:A', '7/2:Z7', '8/2:Z8', '9/2:Z9', '9/2:A', '10/2:Z10']],
    ['round 3, the short last one', { scope: 'flag', rangeValue: 3 }, ['11/3:Z11', '12/3:Z12', '12/3:A']],
    ['wave 12 as round 12', { scope: 'flag', rangeValue: 12 }, []],
    ['wave 4', { scope: 'wave', rangeValue: 4 }, ['4/1:Z4']],
    ['wave 13', { scope: 'wave', rangeValue: 13 }, []],
    ['a range without a number', { scope: 'wave' }, []],
    ['by type', { zombieTypes: ['A', 'Z1'] }, ['1/1:Z1', '3/1:A', '6/2:A', '9/2:A', '12/3:A']],
    ['by type, inverted, in a round', { scope: 'flag', rangeValue: 3, zombieTypes: ['A'], invert: true }, ['11/3:Z11', '12/3:Z12']],
    ['inverted without types lists everything', { scope: 'wave', rangeValue: 3, invert: true }, ['3/1:Z3', '3/1:A']],
  ])('%s', (_case, filter, expected) => {
    expect(found(filter)).toEqual(expected);
  });

  it.each([
    ['a round size of 0 counts as 1', 0, ['2/2:Z2']],
    ['a negative round size counts as 1', -4, ['2/2:Z2']],
  ])('%s', (_case, interval, expected) => {
    expect(found({ scope: 'flag', rangeValue: 2 }, twelveWaves(), interval)).toEqual(expected);
  });

  it('skips waves and entries of other shapes, and keeps the live record', () => {
    const spawn = { Zombie: 'A', Line: 2 };
    const waves = [null, { Spawn: 'text' }, { Spawn: [7, spawn] }, {}];
    const hits = searchSpawns(waves, 1, initialFilter(), label);
    expect(hits).toEqual([{ waveIndex: 2, spawnIndex: 1, wave: 3, flag: 3, zombie: 'A', zombieLabel: '<A>', spawn }]);
    expect(hits[0].spawn).toBe(spawn);
  });
});

describe('rangeChoices', () => {
  it.each([
    ['all', 12, 5, []],
    ['wave', 3, 5, ['第 1 波', '第 2 波', '第 3 波']],
    ['flag', 12, 5, ['第 1 轮', '第 2 轮', '第 3 轮']],
    ['flag', 0, 5, []],
  ])('%s over %i waves by %i', (scope, waves, interval, labels) => {
    const choices = rangeChoices(scope as FindScope, waves, interval);
    expect(choices.map((choice) => choice.label)).toEqual(labels);
    expect(choices.map((choice) => choice.value)).toEqual(labels.map((_, i) => i + 1));
  });
});

describe('texts', () => {
  it.each<[Partial<FindFilter>, string]>([
    [{}, '请设置筛选条件查看结果'],
    [{ invert: true }, '请设置筛选条件查看结果'],
    [{ scope: 'wave' }, '未找到匹配的僵尸'],
    [{ zombieTypes: ['A'] }, '未找到匹配的僵尸'],
  ])('no hits under %j: %s', (filter, text) => {
    expect(noResultText({ ...initialFilter(), ...filter })).toBe(text);
  });

  it.each([
    [{ Zombie: 'A' }, ''],
    [{ Line: -1, Num: 2 }, '行数：随机 | 数量：2'],
    [{ Line: 3 }, '行数：3'],
    [{ Num: 1 }, '数量：1'],
  ])('details of %j: "%s"', (spawn, text) => {
    expect(spawnDetails(spawn)).toBe(text);
  });
});
