// The inline form of the fixed-spawn editor: the values of the selected spawn, or those that the
// next added spawn takes.
import { deepToRaw } from '../../../document/deepToRaw';
import { isRecord } from '../../../document/plainData';
import type { AttributeOverride, FixedSpawn } from '../../../document/types';
import { cleanOverrideCopy } from '../../../editors/overrideMerge';

export interface SpawnForm {
  zombie: string;
  num: number;
  /** Absent while the form carries no override with at least one key. */
  override?: AttributeOverride;
}

export const blankSpawnForm = (): SpawnForm => ({ zombie: '', num: 1 });

/** An override counts only when it has at least one key. */
export function presentOverride(value: unknown): AttributeOverride | undefined {
  return isRecord(value) && Object.keys(value).length > 0 ? (deepToRaw(value) as AttributeOverride) : undefined;
}

const withOverride = (form: SpawnForm, override: unknown): SpawnForm => {
  const copy = presentOverride(override);
  return copy ? { ...form, override: copy } : form;
};

/** The form of a spawn as it stands: a missing zombie is empty, a missing or 0 count is 1. */
export function formOfSpawn(spawn: FixedSpawn): SpawnForm {
  const zombie = typeof spawn.Zombie === 'string' ? spawn.Zombie : '';
  const num = typeof spawn.Num === 'number' && spawn.Num !== 0 ? spawn.Num : 1;
  return withOverride({ zombie, num }, spawn.Override);
}

/** An independent copy of a form. */
export const copyForm = (form: SpawnForm): SpawnForm => withOverride({ zombie: form.zombie, num: form.num }, form.override);

/** The spawn a row click appends; its override is a copy, absent when there is none. */
export function spawnOfForm(form: SpawnForm, line: number): FixedSpawn {
  const spawn: FixedSpawn = { Line: line, Zombie: form.zombie, Num: form.num };
  const override = presentOverride(form.override);
  if (override) spawn.Override = override;
  return spawn;
}

/** The override the editor saved, cleaned of null entries, or absent when nothing is left. */
export function savedOverride(override: unknown): AttributeOverride | undefined {
  return isRecord(override) ? presentOverride(cleanOverrideCopy(deepToRaw(override))) : undefined;
}
