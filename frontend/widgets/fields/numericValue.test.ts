import { describe, expect, it } from 'vitest';
import { numericValue } from './numericValue';

describe('numericValue', () => {
  it.each([
    [3, 3],
    ['2.5', 2.5],
    ['', null],
    [' ', null],
    [null, null],
    ['abc', null],
    [true, null],
    [[1], null],
  ])('%j → %j', (value, expected) => {
    expect(numericValue(value)).toBe(expected);
  });
});
