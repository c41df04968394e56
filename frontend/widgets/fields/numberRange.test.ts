import { describe, expect, it } from 'vitest';
import { clampToRange, enteredValue, shownPrecision, widenedBounds } from './numberRange';

describe('widenedBounds', () => {
  it.each([
    [5, 1, 10, 1, 10],
    [0, 1, 10, 0, 10],
    [11, 1, 10, 1, 11],
    [0.05, 0.1, Infinity, 0.05, Infinity],
    [null, 1, 10, 1, 10],
    ['7', 1, 10, 1, 10],
  ])('%j with [%d, %d] gives [%d, %d]', (value, min, max, low, high) => {
    expect(widenedBounds(value, min, max)).toEqual({ min: low, max: high });
  });
});

describe('shownPrecision', () => {
  it.each([
    [0.05, 1, undefined],
    [0.5, 1, 1],
    [3, 0, 0],
    [2.5, 0, undefined],
    [0.05, undefined, undefined],
    [null, 1, 1],
  ])('%j at precision %j shows with %j', (value, precision, shown) => {
    expect(shownPrecision(value, precision)).toBe(shown);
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

describe('enteredValue', () => {
  it.each([
    ['"−" on 0 below the minimum 1 keeps it', 0, -1, 1, Infinity, 0, 0],
    ['"−" on 0.05 below the minimum 0.1 keeps it', 0.05, -0.95, 0.1, Infinity, 1, 0.05],
    ['"+" on 120 above the maximum 100 keeps it', 120, 121, 0, 100, undefined, 120],
    ['"−" on 120 above the maximum 100 lowers it to 100', 120, 119, 0, 100, undefined, 100],
    ['"+" on 0 below the minimum 1 raises it to 1', 0, 1, 1, Infinity, 0, 1],
    ['"+" on 0.05 rounds to the precision', 0.05, 1.05, 0.1, Infinity, 1, 1.1],
    ['a typed value within the bounds', 3, 7.25, 0, 10, 1, 7.3],
    ['a typed value above the maximum', 3, 50, 0, 10, undefined, 10],
    ['an emptied field', 3, null, 0, 10, undefined, null],
  ])('%s', (_case, stored, entered, min, max, precision, expected) => {
    expect(enteredValue(stored, entered, min, max, precision)).toBe(expected);
  });
});
