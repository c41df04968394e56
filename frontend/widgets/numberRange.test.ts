import { describe, expect, it } from 'vitest';
import { boundsApply, clampToRange } from './numberRange';

describe('boundsApply', () => {
  it.each([
    [5, 1, 10, true],
    [1, 1, 10, true],
    [10, 1, 10, true],
    [0, 1, 10, false],
    [11, 1, 10, false],
    [0.05, 0.1, Infinity, false],
    [null, 1, 10, true],
    [undefined, 1, 10, true],
    ['7', 1, 10, true],
  ])('%j within [%d, %d]: %s', (value, min, max, applies) => {
    expect(boundsApply(value, min, max)).toBe(applies);
  });
});

describe('clampToRange', () => {
  it.each([
    [0, 1, Infinity, 1],
    [0.05, 0.1, Infinity, 0.1],
    [12, -Infinity, 10, 10],
    [5, 1, 10, 5],
    [null, 1, 10, null],
    [undefined, 1, 10, undefined],
  ])('%j within [%d, %d] gives %j', (value, min, max, clamped) => {
    expect(clampToRange(value, min, max)).toBe(clamped);
  });
});
