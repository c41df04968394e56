import { describe, expect, it } from 'vitest';
import { clampSerialIndex, normalizeLayer, poolSerials } from './poolLayers';

describe('normalizeLayer', () => {
  it.each([
    [1, 1],
    [2.7, 2],
    ['2.7', 2],
    [0.5, 0],
    [-1, 0],
    ['x', 0],
    ['', 0],
    [Infinity, 0],
    [NaN, 0],
    [null, 0],
    [true, 0],
    [undefined, 0],
  ])('%j → %i', (layer, expected) => {
    expect(normalizeLayer(layer)).toBe(expected);
  });
});

describe('poolSerials', () => {
  it.each([
    [[['a'], 'b', null, []], [['a'], [], [], []]],
    ['x', []],
  ])('%j', (value, expected) => {
    expect(poolSerials(value)).toEqual(expected);
  });
});

describe('clampSerialIndex', () => {
  it.each([
    [0, 0, 0],
    [3, 2, 1],
    [1, 3, 1],
    [-1, 3, 0],
  ])('index %i of %i serials', (index, count, expected) => {
    expect(clampSerialIndex(index, count)).toBe(expected);
  });
});
