import { describe, expect, it } from 'vitest';
import { roundCount, roundOfWave, roundSize, roundWaveRange } from './roundRange';

describe('roundSize', () => {
  it.each([
    [undefined, 1],
    [null, 1],
    ['5', 1],
    [0, 1],
    [-3, 1],
    [NaN, 1],
    [5, 5],
    [2.7, 2],
  ])('%j → %i', (interval, size) => {
    expect(roundSize(interval)).toBe(size);
  });
});

describe('rounds of the wave list', () => {
  it.each([
    [12, 5, 3],
    [10, 5, 2],
    [0, 5, 0],
    [3, 0, 3],
  ])('%i waves by %i make %i rounds', (waves, interval, rounds) => {
    expect(roundCount(waves, interval)).toBe(rounds);
  });

  it.each([
    [2, 12, 5, [5, 10]],
    [3, 12, 5, [10, 12]],
    [4, 12, 5, [0, 0]],
    [0, 12, 5, [0, 0]],
    [1.5, 12, 5, [0, 0]],
    [3, 4, -1, [2, 3]],
  ])('round %j of %i waves by %j is %j', (round, waves, interval, range) => {
    expect(roundWaveRange(round, waves, interval)).toEqual(range);
  });

  it.each([
    [0, 5, 1],
    [4, 5, 1],
    [5, 5, 2],
    [11, 0, 12],
  ])('wave index %i by %j is in round %i', (index, interval, round) => {
    expect(roundOfWave(index, interval)).toBe(round);
  });
});
