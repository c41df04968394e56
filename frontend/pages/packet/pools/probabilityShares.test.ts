import { describe, expect, it } from 'vitest';
import { allowedMaximum, fixedPercent, fixedSum, isInheritedFrom, restShare } from './probabilityShares';

const pool = (...probabilities: unknown[]) => probabilities.map((Probability, index) => ({ Name: `N${index}`, Probability }));

describe('fixedPercent', () => {
  it.each([
    [50, 50],
    [2.7, 2],
    [150, 100],
    [-5, 0],
    [Number.NaN, 0],
    [Infinity, 0],
    [null, 0],
  ])('%s counts %s', (value, expected) => expect(fixedPercent(value)).toBe(expected));
});

describe('shares', () => {
  it.each([
    ['one fixed, two shares', pool(50, -1, -1), 50, 25],
    ['three shares', pool(-1, -1, -1), 0, 100 / 3],
    ['fixed beyond 100', pool(80, 80, -1), 160, 0],
    ['no shares', pool(30, 'N0'), 30, 0],
    ['fractions and texts', pool(2.7, 'x', -1, null), 2, 98],
    ['empty', pool(), 0, 0],
  ])('%s', (_name, entries, sum, share) => {
    expect(fixedSum(entries)).toBe(sum);
    expect(restShare(entries)).toBeCloseTo(share);
  });
});

describe('allowedMaximum', () => {
  it.each([
    ['a new entry', pool(30, 20, -1), -1, 50],
    ['a new entry when the fixed sum is 100', pool(60, 40), -1, 0],
    ['editing a fixed entry allows its own value', pool(60, 40), 1, 40],
    ['editing a share', pool(60, 40, -1), 2, 0],
    ['editing an inheriting entry', pool(30, 'N0'), 1, 70],
    ['beyond 100', pool(90, 90), -1, 0],
  ])('%s', (_name, entries, index, expected) => expect(allowedMaximum(entries, index)).toBe(expected));
});

describe('isInheritedFrom', () => {
  const entries = [
    { Name: 'A', Probability: 40 },
    { Name: 'B', Probability: ' A ' },
    { Name: 'C', Probability: 'C' },
  ];
  it.each([
    ['A', -1, true],
    ['A', 1, false],
    ['B', -1, false],
    ['C', 2, false],
    ['C', -1, true],
  ])('%s, not counting entry %s: %s', (name, except, expected) => expect(isInheritedFrom(entries, name, except)).toBe(expected));
});
