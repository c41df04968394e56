// Finding fixed spawns in the wave list by range and zombie type, and the texts of the hits.
import { isRecord, type PlainObject } from '../../../document/plainData';
import { roundWaveRange } from '../roundWaves';
import { roundCount, roundOf } from '../rounds';

export type FindScope = 'all' | 'wave' | 'flag';

export interface FindFilter {
  scope: FindScope;
  /** The chosen wave or round number, from 1. */
  rangeValue: number | undefined;
  zombieTypes: string[];
  invert: boolean;
}

export interface SpawnSearchResult {
  waveIndex: number;
  spawnIndex: number;
  wave: number;
  flag: number;
  zombie: unknown;
  zombieLabel: string;
  /** The record itself, not a copy. */
  spawn: PlainObject;
}

export function initialFilter(): FindFilter {
  return { scope: 'all', rangeValue: undefined, zombieTypes: [], invert: false };
}

/** The list indexes of the searched waves; a range scope without a number searches nothing. */
function searchedWaves(filter: FindFilter, waveCount: number, interval: unknown): number[] {
  const { scope, rangeValue } = filter;
  if (scope === 'all') return Array.from({ length: waveCount }, (_, i) => i);
  if (rangeValue === undefined) return [];
  if (scope === 'wave') return Number.isInteger(rangeValue) && rangeValue >= 1 && rangeValue <= waveCount ? [rangeValue - 1] : [];
  const [start, end] = roundWaveRange(rangeValue, waveCount, interval);
  return Array.from({ length: end - start }, (_, i) => start + i);
}

function matchesTypes(zombie: unknown, filter: FindFilter): boolean {
  if (filter.zombieTypes.length === 0) return true;
  return filter.zombieTypes.includes(zombie as string) !== filter.invert;
}

export function spawnsOf(wave: unknown): unknown[] {
  return isRecord(wave) && Array.isArray(wave.Spawn) ? wave.Spawn : [];
}

/** Every matching fixed spawn, in wave order and then list order. */
export function searchSpawns(
  waves: unknown[],
  interval: unknown,
  filter: FindFilter,
  labelOf: (zombie: unknown) => string,
): SpawnSearchResult[] {
  const results: SpawnSearchResult[] = [];
  for (const waveIndex of searchedWaves(filter, waves.length, interval)) {
    spawnsOf(waves[waveIndex]).forEach((spawn, spawnIndex) => {
      if (!isRecord(spawn) || !matchesTypes(spawn.Zombie, filter)) return;
      results.push({
        waveIndex,
        spawnIndex,
        wave: waveIndex + 1,
        flag: roundOf(waveIndex, interval),
        zombie: spawn.Zombie,
        zombieLabel: labelOf(spawn.Zombie),
        spawn,
      });
    });
  }
  return results;
}

export interface Choice<T> {
  label: string;
  value: T;
}

/** "第 <n> 波" for every wave, or "第 <k> 轮" for every round. */
export function rangeChoices(scope: FindScope, waveCount: number, interval: unknown): Choice<number>[] {
  if (scope === 'all') return [];
  const count = scope === 'wave' ? waveCount : roundCount(waveCount, interval);
  const unit = scope === 'wave' ? '波' : '轮';
  return Array.from({ length: count }, (_, i) => ({ label: `第 ${i + 1} ${unit}`, value: i + 1 }));
}

/** The text shown when there are no hits. */
export function noResultText(filter: FindFilter): string {
  return filter.scope !== 'all' || filter.zombieTypes.length > 0 ? '未找到匹配的僵尸' : '请设置筛选条件查看结果';
}

/** "行数：…" and "数量：…" of a spawn, as far as it has them. */
export function spawnDetails(spawn: PlainObject): string {
  const details: string[] = [];
  if (spawn.Line === -1) details.push('行数：随机');
  else if (spawn.Line !== undefined) details.push(`行数：${String(spawn.Line)}`);
  if (spawn.Num !== undefined) details.push(`数量：${String(spawn.Num)}`);
  return details.join(' | ');
}
