// Emptying one round before distributing into it afresh.
import { isRecord } from '../../../document/plainData';

const CLEARED_LISTS = ['Spawn', 'RandomSpawn'] as const;

/**
 * Gives the waves [start, end) empty fixed and legacy random spawn lists where they had entries;
 * dynamic spawns stay. Answers the number of entries removed.
 */
export function clearRoundSpawns(waves: unknown[], [start, end]: [number, number]): number {
  let removed = 0;
  for (const wave of waves.slice(start, end)) {
    if (!isRecord(wave)) continue;
    for (const key of CLEARED_LISTS) {
      const list = wave[key];
      if (!Array.isArray(list) || list.length === 0) continue;
      removed += list.length;
      wave[key] = [];
    }
  }
  return removed;
}
