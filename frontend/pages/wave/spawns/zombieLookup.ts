// Labels and point costs of zombies, looked up in the zombie card groups.
import { isRecord } from '../../../document/plainData';
import type { CardOptionGroup, OptionEntry } from '../../../document/resourceTypes';

export type ZombieLookup = ReadonlyMap<unknown, OptionEntry>;

/** Value → the first option of that value, groups in order. */
export function zombieLookup(groups: readonly CardOptionGroup[]): ZombieLookup {
  const lookup = new Map<unknown, OptionEntry>();
  for (const group of groups) {
    for (const option of group.options) if (isRecord(option) && !lookup.has(option.value)) lookup.set(option.value, option);
  }
  return lookup;
}

/** The option's label, or the value itself. */
export function zombieLabel(lookup: ZombieLookup, value: unknown): string {
  const label = lookup.get(value)?.label;
  return typeof label === 'string' ? label : String(value ?? '');
}

const positiveCost = (value: unknown) => (typeof value === 'number' && Number.isFinite(value) && value !== 0 ? value : null);

/** The pool's cost of a zombie: its option's `wavePointCost`, else 0. */
export function zombiePointCost(lookup: ZombieLookup, value: unknown): number {
  return positiveCost(lookup.get(value)?.wavePointCost) ?? 0;
}

/** The pool preview's cost, which also reads the older names `WavePointCost` and `points`. */
export function previewPointCost(lookup: ZombieLookup, value: unknown): number {
  const option = lookup.get(value);
  return positiveCost(option?.wavePointCost) ?? positiveCost(option?.WavePointCost) ?? positiveCost(option?.points) ?? 0;
}
