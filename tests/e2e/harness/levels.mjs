// Levels made up for a test, by size.

const ZOMBIES = ['ZombieNormal', 'ZombieCone', 'ZombiePail'];

/**
 * A level named `name` whose one wave holds `spawns` fixed spawns: 680,000 make a compact file of about
 * 28 MB, which the program takes seconds to read, convert and write.
 */
export function levelWithSpawns(name, spawns) {
  const spawn = Array.from({ length: spawns }, (_, at) => ({ Zombie: ZOMBIES[at % 3], Num: 1 + (at % 7), Line: 1 + (at % 5) }));
  return { LevelName: name, Map: 'Frontlawn', WaveManager: { FlagWaveInterval: 1, Wave: [{ Spawn: spawn }] } };
}

/** About 28 MB. */
export const HUGE_SPAWNS = 680_000;
/** About 1 MB. */
export const LARGE_SPAWNS = 24_000;
