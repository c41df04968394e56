// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { fixedPreviewLine, poolPreviewLine, poolPreviewSummary } from './pastePreview';
import { calculateRowOffset } from './rowOffset';
import { previewPointCost, zombieLabel, zombieLookup, zombiePointCost } from './zombieLookup';

const lookup = zombieLookup([
  { label: '基础僵尸卡牌', options: [{ value: 'a', label: 'A', wavePointCost: 100 }, { value: 'b', label: 'B', WavePointCost: 250 }] },
  { label: '更多僵尸卡牌', options: [{ value: 'a', label: 'A again' }, { value: 'c', label: 'C', points: 40 }, { value: 'd' }] },
]);

describe('calculateRowOffset', () => {
  it.each([
    [-1, 5, 0],
    [6, 6, -50],
    [1, 6, -300],
    [0, 6, -350],
    [7, 6, 0],
    [8, 6, 50],
  ])('line %i on %i rows → %i px', (line, rows, offset) => {
    expect(calculateRowOffset(line, rows)).toBe(offset);
  });
});

describe('zombie lookups', () => {
  it.each([
    ['a', 'A', 100, 100],
    ['b', 'B', 0, 250],
    ['c', 'C', 0, 40],
    ['d', 'd', 0, 0],
    ['<b>x</b>', '<b>x</b>', 0, 0],
  ])('%s: label %s, pool cost %i, preview cost %i', (value, label, cost, previewCost) => {
    expect([zombieLabel(lookup, value), zombiePointCost(lookup, value), previewPointCost(lookup, value)]).toEqual([label, cost, previewCost]);
  });
});

describe('fixed spawn preview lines', () => {
  it.each([
    [{ Zombie: 'a', Line: -1, Num: 2 }, { label: 'A', details: '行数：随机 | 数量：2', hasOverride: false }],
    [{ Zombie: 'x', Line: 3, Override: {} }, { label: 'x', details: '行数：3', hasOverride: true }],
    [{ Zombie: 'b', Num: 4 }, { label: 'B', details: '数量：4', hasOverride: false }],
  ])('%j', (spawn, line) => {
    expect(fixedPreviewLine(lookup, spawn)).toEqual(line);
  });
});

describe('pool preview lines', () => {
  it.each([
    ['a', { label: 'A', cost: 100, count: 1 }],
    ['', { label: '未知僵尸', cost: 0, count: 1 }],
    ['zz', { label: '僵尸 zz', cost: 0, count: 1 }],
    [{ Zombie: 'b', Num: 3 }, { label: 'B', cost: 250, count: 3 }],
    [{ Zombie: 'c', Num: 0 }, { label: 'C', cost: 40, count: 1 }],
  ])('%j', (entry, line) => {
    expect(poolPreviewLine(lookup, entry)).toEqual(line);
  });

  it('totals the three names of costs 100, 250 and none', () => {
    expect(poolPreviewSummary(['a', 'b', 'd'].map((value) => poolPreviewLine(lookup, value)))).toBe('总计：3 种僵尸，350 点数');
  });
});
