// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { WaveEntry } from '../../document/types';
import {
  adjustedSummary,
  adjustmentLimits,
  adjustWaves,
  currentSummary,
  offersExpansion,
  openingSettings,
  shrinkWarning,
  type AdjustmentSettings,
  type ExpansionMode,
} from './waveAdjustment';

/** Waves marked 1, 2, … so the result reads as the worked examples do; E is an empty wave. */
const waves = (count: number): WaveEntry[] => Array.from({ length: count }, (_, index) => ({ mark: index + 1 }));
const read = (list: WaveEntry[]) => list.map((wave) => (wave.mark === undefined ? 'E' : wave.mark));
const settings = (totalFlags: number, wavesPerFlag: number, mode: ExpansionMode = 'append_per_flag', reset = false): AdjustmentSettings => ({
  totalFlags,
  wavesPerFlag,
  mode,
  reset,
});

describe('adjustWaves', () => {
  it.each([
    ['append_per_flag', 10, 4, settings(3, 6), [1, 2, 3, 4, 'E', 'E', 5, 6, 7, 8, 'E', 'E', 9, 10, 'E', 'E', 'E', 'E']],
    ['insert_before_flag', 10, 4, settings(3, 6, 'insert_before_flag'), [1, 2, 3, 'E', 'E', 4, 5, 6, 7, 'E', 'E', 8, 9, 'E', 'E', 10, 'E', 'E']],
    ['append_global', 10, 4, settings(3, 6, 'append_global'), [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 'E', 'E', 'E', 'E', 'E', 'E', 'E', 'E']],
    ['fewer waves keep the first ones, also when rounds grew', 10, 4, settings(1, 6), [1, 2, 3, 4, 5, 6]],
    ['a smaller interval moves no wave', 6, 3, settings(3, 2), [1, 2, 3, 4, 5, 6]],
    ['more per round but fewer rounds appends at the end', 6, 2, settings(2, 4), [1, 2, 3, 4, 5, 6, 'E', 'E']],
    ['the reset box empties every wave', 4, 2, settings(2, 3, 'append_per_flag', true), ['E', 'E', 'E', 'E', 'E', 'E']],
    ['an empty list gets J empty waves', 0, 5, settings(1, 5), ['E', 'E', 'E', 'E', 'E']],
    ['a stored 0 counts as 1 in the expansion', 2, 0, settings(2, 2), [1, 'E', 2, 'E']],
    ['unchanged keeps every wave', 40, 1, settings(40, 1), Array.from({ length: 40 }, (_, index) => index + 1)],
  ])('%s', (_case, count, interval, chosen, expected) => {
    expect(read(adjustWaves(waves(count), interval, chosen))).toEqual(expected);
  });

  it('gives every new empty wave its own object', () => {
    const [first, second] = adjustWaves([], 1, settings(1, 2));
    expect(first).toEqual({ Spawn: [], Event: [], Dynamic: { Point: 200, ZombiePool: [] } });
    expect(first.Spawn).not.toBe(second.Spawn);
  });
});

describe('the dialog texts', () => {
  it.each([
    [10, 4, settings(3, 6), '10 波 (3 轮 × 4 波)', '18 波 (3 轮 × 6 波)', null],
    [10, 4, settings(2, 4), '10 波 (3 轮 × 4 波)', '8 波 (2 轮 × 4 波)', '总波次将减少 (10 → 8)，超出范围的波次数据将会丢失！'],
    [3, 0, settings(3, 1), '3 波 (3 轮 × 0 波)', '3 波 (3 轮 × 1 波)', null],
  ])('%i waves of interval %i', (count, interval, chosen, current, adjusted, warning) => {
    expect([currentSummary(count, interval), adjustedSummary(chosen), shrinkWarning(count, chosen)]).toEqual([current, adjusted, warning]);
  });
});

describe('opening the dialog', () => {
  it.each([
    [10, 4, { totalFlags: 3, wavesPerFlag: 4 }],
    [0, 5, { totalFlags: 1, wavesPerFlag: 5 }],
    [3, 0, { totalFlags: 3, wavesPerFlag: 1 }],
  ])('%i waves of interval %i', (count, interval, values) => {
    expect(openingSettings(count, interval)).toEqual({ ...values, mode: 'append_per_flag', reset: false });
  });

  it.each([
    [10, 4, { rounds: 32, wavesPerRound: 64 }],
    [2000, 1, { rounds: 2000, wavesPerRound: 64 }],
    [2000, 2000, { rounds: 32, wavesPerRound: 2000 }],
  ])('limits widen to the stored list: %i waves of interval %i', (count, interval, limits) => {
    expect(adjustmentLimits(count, interval)).toEqual(limits);
  });
});

describe('offersExpansion', () => {
  it.each([
    ['more per round, as many rounds', 10, 4, settings(3, 6), true],
    ['more per round, fewer rounds', 10, 4, settings(2, 6), false],
    ['as many per round', 10, 4, settings(4, 4), false],
    ['the reset box ticked', 10, 4, settings(3, 6, 'append_per_flag', true), false],
    ['fewer waves in all', 10, 1, settings(4, 2), false],
  ])('%s', (_case, count, interval, chosen, offered) => {
    expect(offersExpansion(count, interval, chosen)).toBe(offered);
  });
});
