import { describe, expect, it } from 'vitest';
import { nativeStep } from './nativeStep';

describe('nativeStep', () => {
  it.each([
    [0, '1'],
    [1, '0.1'],
    [2, '0.01'],
    [4, '0.0001'],
    ['1', '0.1'],
    [undefined, 'any'],
    [null, 'any'],
    [-1, 'any'],
    [1.5, 'any'],
    ['', 'any'],
    ['x', 'any'],
    [Number.NaN, 'any'],
    [101, 'any'],
  ])('precision %j gives %s', (precision, step) => {
    expect(nativeStep(precision)).toBe(step);
  });
});
