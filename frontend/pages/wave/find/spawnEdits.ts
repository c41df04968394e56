// What the find dialog does to its hits: delete, batch edit, and emptying every wave.
import { isRecord, type PlainObject } from '../../../document/plainData';
import { batchApplyPatch } from '../../../editors/overrideMerge';
import { spawnsOf, type SpawnSearchResult } from './spawnSearch';

/**
 * Removes the hit's spawn when it still stands at its place; a list changed since the search
 * never loses another spawn.
 */
export function deleteHit(waves: unknown[], hit: SpawnSearchResult): boolean {
  const spawns = spawnsOf(waves[hit.waveIndex]);
  if (spawns[hit.spawnIndex] !== hit.spawn) return false;
  spawns.splice(hit.spawnIndex, 1);
  return true;
}

/** Removes every hit, later places first so that no removal shifts another; answers how many. */
export function deleteHits(waves: unknown[], hits: SpawnSearchResult[]): number {
  const ordered = [...hits].sort((a, b) => b.waveIndex - a.waveIndex || b.spawnIndex - a.spawnIndex);
  return ordered.filter((hit) => deleteHit(waves, hit)).length;
}

/** The batch form: the empty text or none leaves a field unchanged; `Line` -1 is a random row. */
export interface BatchForm {
  Zombie: string;
  Num: number | undefined;
  Line: number | '';
}

export function emptyBatchForm(): BatchForm {
  return { Zombie: '', Num: undefined, Line: '' };
}

export function batchFieldPatch(form: BatchForm): PlainObject {
  const patch: PlainObject = {};
  if (form.Zombie !== '') patch.Zombie = form.Zombie;
  if (form.Num !== undefined && form.Num !== null) patch.Num = form.Num;
  if (form.Line !== '') patch.Line = form.Line;
  return patch;
}

/** Applies the form and the batch override to every hit; answers the number of hits. */
export function applyBatchEdit(hits: SpawnSearchResult[], form: BatchForm, override: PlainObject): number {
  const fields = batchFieldPatch(form);
  const hasFields = Object.keys(fields).length > 0;
  const hasOverride = Object.keys(override).length > 0;
  if (hasFields || hasOverride) {
    for (const hit of hits) batchApplyPatch([hit.spawn], hasOverride ? override : undefined, hasFields ? fields : undefined);
  }
  return hits.length;
}

/** Empties every wave's fixed spawns in place; events, dynamic and random spawns stay. */
export function clearAllSpawns(waves: unknown[]): void {
  for (const wave of waves) if (isRecord(wave) && Array.isArray(wave.Spawn)) wave.Spawn.splice(0);
}

/** The character type for the override editor: the first hit's zombie. */
export function overrideCharacter(hits: SpawnSearchResult[]): string {
  const zombie = hits[0]?.zombie;
  return typeof zombie === 'string' ? zombie : '';
}
