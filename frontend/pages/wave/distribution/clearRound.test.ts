import { describe, expect, it } from 'vitest';
import { clearRoundSpawns } from './clearRound';

describe('clearRoundSpawns', () => {
  it('empties fixed and random spawns of the round only and counts them; dynamic spawns stay', () => {
    const waves: unknown[] = [
      { Spawn: [1, 2], RandomSpawn: [3], Dynamic: { Point: 1 } },
      { Spawn: [4], Event: ['e'] },
      { Spawn: [5] },
    ];
    expect(clearRoundSpawns(waves, [0, 2])).toBe(4);
    expect(waves).toEqual([
      { Spawn: [], RandomSpawn: [], Dynamic: { Point: 1 } },
      { Spawn: [], Event: ['e'] },
      { Spawn: [5] },
    ]);
  });

  it.each([
    ['an empty list stays the same list', { Spawn: [] }],
    ['a value of another shape stays', { Spawn: 'x', RandomSpawn: { a: 1 } }],
  ])('%s', (_case, wave) => {
    const before = JSON.stringify(wave);
    const list = (wave as { Spawn: unknown }).Spawn;
    expect(clearRoundSpawns([wave, null], [0, 2])).toBe(0);
    expect(JSON.stringify(wave)).toBe(before);
    expect((wave as { Spawn: unknown }).Spawn).toBe(list);
  });
});
