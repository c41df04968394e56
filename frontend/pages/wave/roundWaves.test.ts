import { describe, expect, it } from 'vitest';
import { roundWaveRange } from './roundWaves';

describe('roundWaveRange', () => {
  it.each([
    [2, 12, 5, [5, 10]],
    [3, 12, 5, [10, 12]],
    [4, 12, 5, [0, 0]],
    [0, 12, 5, [0, 0]],
    [1.5, 12, 5, [0, 0]],
    [3, 4, -1, [2, 3]],
    [3, 4, 0, [2, 3]],
  ])('round %j of %i waves by %j is %j', (round, waves, interval, range) => {
    expect(roundWaveRange(round, waves, interval)).toEqual(range);
  });
});
