import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { objectOverrideMerge } from '../../../editors/overrideMerge';
import type { CardOptionGroup } from '../../../document/resourceTypes';
import type { DistributionPoolEntry, IntensityCurve } from './distributionTypes';
import {
  calculateWaveAllocations,
  executeZombieDistribution,
  interpolateCurve,
  jitterCurve,
  type DistributionOptions,
} from './zombieDistribution';

const FLAT: IntensityCurve = [
  { x: 0, y: 0.5 },
  { x: 1, y: 0.5 },
];
const INCREASING: IntensityCurve = [
  { x: 0, y: 0.1 },
  { x: 0.6, y: 0.4 },
  { x: 1, y: 0.9 },
];
const HALF_TO_ONE: IntensityCurve = [
  { x: 0, y: 0.5 },
  { x: 1, y: 1 },
];
const ZERO: IntensityCurve = [
  { x: 0, y: 0 },
  { x: 1, y: 0 },
];

const GROUPS: CardOptionGroup[] = [
  {
    label: '基础僵尸卡牌',
    options: [
      { value: 'A', label: '甲', wavePointCost: 50 },
      { value: 'B', label: '乙', wavePointCost: 75 },
      { value: 'Z0', label: '零', wavePointCost: 0 },
    ],
  },
  {
    label: '更多僵尸卡牌',
    options: [
      { value: 'C', label: '丙' },
      { value: 'D', label: '丁', WavePointCost: 300 },
      { value: 'A', label: '又甲', wavePointCost: 999 },
    ],
  },
];

/** Answers the given draws in turn, then 0. */
function stubRandom(...draws: number[]): void {
  const queue = [...draws];
  vi.spyOn(Math, 'random').mockImplementation(() => queue.shift() ?? 0);
}

beforeEach(() => {
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
});
afterEach(() => {
  vi.restoreAllMocks();
});

describe('interpolateCurve', () => {
  it.each([
    ['an empty curve', 0.3, [], 0.5],
    ['before the start', -1, INCREASING, 0.1],
    ['at 0', 0, INCREASING, 0.1],
    ['at 1', 1, INCREASING, 0.9],
    ['past the end', 2, INCREASING, 0.9],
    ['on the first segment', 0.3, INCREASING, 0.25],
    ['on an inner point', 0.6, INCREASING, 0.4],
    ['on the second segment', 0.8, INCREASING, 0.65],
    ['no segment encloses it', 0.5, [{ x: 0, y: 0.2 }, { x: 0.3, y: 0.3 }], 0.5],
    ['a lone point', 0.5, [{ x: 0, y: 0.8 }], 0.5],
    ['a segment of no width', 0.5, [{ x: 0, y: 0.2 }, { x: 0.5, y: 0.3 }, { x: 0.5, y: 0.9 }, { x: 1, y: 1 }], 0.3],
  ])('%s', (_case, t, curve, expected) => {
    expect(interpolateCurve(t, curve)).toBeCloseTo(expected, 10);
  });
});

describe('jitterCurve', () => {
  it.each([
    ['the low end of the draw', 0, HALF_TO_ONE, [{ x: 0, y: 0.4 }, { x: 1, y: 0.8 }]],
    ['the middle keeps y', 0.5, HALF_TO_ONE, [{ x: 0, y: 0.5 }, { x: 1, y: 1 }]],
    ['the high end, clamped to 1', 0.9999, HALF_TO_ONE, [{ x: 0, y: 0.59998 }, { x: 1, y: 1 }]],
    ['0 becomes 0.01', 0.5, ZERO, [{ x: 0, y: 0.01 }, { x: 1, y: 0.01 }]],
  ])('%s', (_case, draw, curve, expected) => {
    stubRandom(draw, draw);
    const jittered = jitterCurve(curve);
    expect(jittered).not.toBe(curve);
    expected.forEach((point, i) => {
      expect(jittered[i].x).toBe(point.x);
      expect(jittered[i].y).toBeCloseTo(point.y, 10);
    });
  });

  it.each([0, -0.5])('factor %d gives the curve itself and draws nothing', (factor) => {
    const random = vi.spyOn(Math, 'random');
    expect(jitterCurve(FLAT, factor)).toBe(FLAT);
    expect(random).not.toHaveBeenCalled();
  });
});

describe('calculateWaveAllocations', () => {
  it.each([
    ['10 over 3, flat: the remainder to the last of equal fractions', 3, 10, FLAT, [3, 3, 4]],
    ['4 over 4, increasing: at least one each, nothing taken away', 4, 4, INCREASING, [1, 1, 1, 2]],
    ['one wave samples the middle', 1, 7, INCREASING, [7]],
    ['largest fraction first', 3, 7, [{ x: 0, y: 0.2 }, { x: 1, y: 0.6 }], [1, 2, 4]],
    ['every sample 0: no numbers', 3, 6, ZERO, [NaN, NaN, NaN]],
  ])('%s', (_case, waves, units, curve, expected) => {
    expect(calculateWaveAllocations(waves, units, curve).map((wave) => wave.zombieCount)).toEqual(expected);
  });

  it.each([
    [0, 5, FLAT, '总波次数必须是正整数'],
    [1.5, 5, FLAT, '总波次数必须是正整数'],
    [3, 0, FLAT, '僵尸总数量必须是正整数'],
    [3, 2.5, FLAT, '僵尸总数量必须是正整数'],
    [3, 5, [{ x: 0, y: 0.5 }], '强度曲线配置无效'],
    [3, 5, null, '强度曲线配置无效'],
  ])('%j waves, %j units, curve %j: "%s"', (waves, units, curve, message) => {
    expect(() => calculateWaveAllocations(waves, units, curve as IntensityCurve)).toThrow(message);
  });

  it('with random, every point at 0 becomes 0.01 and the shares are equal', () => {
    stubRandom(0.3, 0.7);
    expect(calculateWaveAllocations(2, 6, ZERO, true).map((wave) => wave.zombieCount)).toEqual([3, 3]);
  });

  it('logs the curve before variation and the counts', () => {
    stubRandom(0, 0);
    const log = vi.spyOn(console, 'log').mockImplementation(() => undefined);
    calculateWaveAllocations(2, 5, FLAT, true);
    expect(log).toHaveBeenCalledWith(
      'calculateWaveAllocations结果: 总波次=2, 僵尸总数=5, 强度曲线=[(0, 0.5), (1, 0.5)], 分配=[第1波:2只, 第2波:3只]',
    );
  });
});

function waves(count: number): Record<string, unknown>[] {
  return Array.from({ length: count }, () => ({}));
}

function run(overrides: Partial<DistributionOptions>): ReturnType<typeof executeZombieDistribution> {
  return executeZombieDistribution({
    zombiePool: [],
    waveData: waves(2),
    targetFlag: 1,
    flagWaveInterval: 2,
    zombieOptions: GROUPS,
    intensityCurve: FLAT,
    objectOverrideMerge,
    ...overrides,
  });
}

function zombiesOf(wave: unknown): string[] {
  return ((wave as { Spawn: { Zombie: string }[] }).Spawn ?? []).map((spawn) => spawn.Zombie);
}

describe('executeZombieDistribution refuses', () => {
  it.each([
    ['an empty pool', { zombiePool: [] }, '散布池为空，请先添加僵尸'],
    ['round 0', { targetFlag: 0 }, '轮数无效'],
    ['a round past the last', { targetFlag: 2 }, '轮数无效'],
    ['an empty wave list', { waveData: [] }, '轮数无效'],
    ['a round that is not whole', { targetFlag: 1.5, flagWaveInterval: 1 }, '无效的波次范围'],
    ['a pool smaller than the round', { zombiePool: [{ zombie: 'A', count: 1 }] }, '僵尸池内的僵尸数量(1)少于每轮的波次数量(2)，请增加僵尸数量'],
  ])('%s', (_case, options: Partial<DistributionOptions>, error) => {
    const data = waves(2);
    const result = run({ zombiePool: [{ zombie: 'A', count: 5 }], waveData: data, ...options });
    expect(result).toEqual({ success: false, error });
    if (options.waveData === undefined) expect(data).toEqual([{}, {}]);
  });
});

describe('executeZombieDistribution refuses a round with waves that cannot take spawns', () => {
  it.each([
    [
      'a text, a null wave and a record as Spawn',
      [{ Spawn: 'x' }, null, { Spawn: { a: 1 } }, { Spawn: null }],
      '第1波、第2波、第3波的出怪配置不是可编辑的格式，无法写入固定出怪；未做任何修改',
    ],
    [
      'more than five such waves are counted',
      [...Array.from({ length: 7 }, () => 3), {}],
      '第1波、第2波、第3波、第4波、第5波等7个波次的出怪配置不是可编辑的格式，无法写入固定出怪；未做任何修改',
    ],
  ])('%s, before changing anything', (_case, data: unknown[], error) => {
    const before = JSON.stringify(data);
    const result = run({ zombiePool: [{ zombie: 'A', count: 8 }], waveData: data, flagWaveInterval: data.length });
    expect(result).toEqual({ success: false, error });
    expect(JSON.stringify(data)).toBe(before);
  });
});

describe('executeZombieDistribution hands out', () => {
  it.each([
    [
      'same types kept apart, the last one after a restart',
      [{ zombie: 'A', count: 4 }, { zombie: 'B', count: 2 }],
      [['A', 'A', 'B'], ['A', 'B', 'A']],
    ],
    [
      'weakest first',
      [{ zombie: 'C', count: 1 }, { zombie: 'B', count: 2 }, { zombie: 'A', count: 3 }],
      [['A', 'A', 'B'], ['A', 'B', 'C']],
    ],
    [
      'missing and zero costs count 100, the first card entry counts',
      [{ zombie: 'Unknown', count: 1 }, { zombie: 'Z0', count: 1 }, { zombie: 'D', count: 1 }, { zombie: 'A', count: 1 }],
      [['A', 'Unknown'], ['Z0', 'D']],
    ],
  ])('%s', (_case, pool: DistributionPoolEntry[], expected) => {
    const result = run({ zombiePool: pool });
    expect(result.success).toBe(true);
    if (!result.success) return;
    expect(result.updatedWaves.map(zombiesOf)).toEqual(expected);
  });

  it('appends after existing spawns, keeps other keys and makes a new list of the same waves', () => {
    const data = [{ Spawn: [{ Zombie: 'Old', Line: 2, Num: 3 }], Dynamic: [1] }, { RandomSpawn: [] }, {}];
    const result = run({ zombiePool: [{ zombie: 'A', count: 2, override: { Hp: 5, Gone: null } }], waveData: data });
    if (!result.success) throw new Error(result.error);
    expect(result.updatedWaves).not.toBe(data);
    result.updatedWaves.forEach((wave, i) => expect(wave).toBe(data[i]));
    expect(data).toEqual([
      { Spawn: [{ Zombie: 'Old', Line: 2, Num: 3 }, { Zombie: 'A', Line: -1, Num: 1, Override: { Hp: 5 } }], Dynamic: [1] },
      { RandomSpawn: [], Spawn: [{ Zombie: 'A', Line: -1, Num: 1, Override: { Hp: 5 } }] },
      {},
    ]);
    expect(result.totalDistributed).toBe(2);
    expect(result.targetFlag).toBe(1);
  });

  it('an empty override gives none', () => {
    const data = waves(1);
    run({ zombiePool: [{ zombie: 'A', count: 1, override: {} }], waveData: data, flagWaveInterval: 1 });
    expect(data).toEqual([{ Spawn: [{ Zombie: 'A', Line: -1, Num: 1 }] }]);
  });

  it('fills the chosen round, the last one shorter; a round size of 0 or less counts as 1', () => {
    const data = waves(5);
    const result = run({ zombiePool: [{ zombie: 'A', count: 3 }], waveData: data, flagWaveInterval: 3, targetFlag: 2 });
    if (!result.success) throw new Error(result.error);
    expect(data.map(zombiesOf)).toEqual([[], [], [], ['A'], ['A', 'A']]);
    expect(result.resultMessage).toBe('第4波: 1个僵尸(平均强度50)\n第5波: 2个僵尸(平均强度50)');

    const single = waves(3);
    run({ zombiePool: [{ zombie: 'B', count: 2 }], waveData: single, flagWaveInterval: -2, targetFlag: 3 });
    expect(single.map(zombiesOf)).toEqual([[], [], ['B', 'B']]);
  });

  it('reports the average strength rounded, halves up, and logs the targets', () => {
    const log = vi.spyOn(console, 'log').mockImplementation(() => undefined);
    const result = run({
      zombiePool: [{ zombie: 'B', count: 1 }, { zombie: 'C', count: 2 }],
      waveData: waves(1),
      flagWaveInterval: 1,
    });
    if (!result.success) throw new Error(result.error);
    expect(result.resultMessage).toBe('第1波: 3个僵尸(平均强度92)');
    expect(log).toHaveBeenLastCalledWith(
      'executeZombieDistribution结果: 执行状态=成功, 总分配=3只, 目标轮数=1, 波次分配=[第1波:目标3只/实际3只]',
    );
  });

  it('with a flat zero curve and random off, every unit goes to a random wave', () => {
    stubRandom(0.9, 0.1, 0.6);
    const result = run({ zombiePool: [{ zombie: 'A', count: 3 }], intensityCurve: ZERO });
    if (!result.success) throw new Error(result.error);
    expect(result.updatedWaves.map(zombiesOf)).toEqual([['A'], ['A', 'A']]);
    expect(result.waveAllocations.map((wave) => wave.targetCount)).toEqual([NaN, NaN]);
    expect(result.resultMessage).toBe('第1波: 1个僵尸(平均强度50)\n第2波: 2个僵尸(平均强度50)');
  });

  it('with random, ties come shuffled and each wave is shuffled', () => {
    // Units [A, B, C] of equal cost: i=2 draws 0 → [C, B, A]; i=1 draws 0.9 → stays. The jitter
    // draws 0.5 twice (targets 1 and 2). Wave 1 [C] draws nothing; wave 2 [B, A] draws 0 → [A, B].
    stubRandom(0, 0.9, 0.5, 0.5, 0);
    const result = run({
      zombiePool: [{ zombie: 'A', count: 1 }, { zombie: 'B', count: 1 }, { zombie: 'C', count: 1 }],
      zombieOptions: [{ options: [{ value: 'A', wavePointCost: 100 }, { value: 'B', wavePointCost: 100 }] }],
      random: true,
    });
    if (!result.success) throw new Error(result.error);
    expect(result.updatedWaves.map(zombiesOf)).toEqual([['C'], ['A', 'B']]);
  });
});
