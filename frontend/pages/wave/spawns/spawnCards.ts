// What each card of the two spawn editors shows. An entry of a shape the editors cannot edit is
// shown as the file holds it and kept as it is; a spawn whose row lies outside the lawn is drawn
// on the nearest edge row, marked, with its row kept.
import { isRecord } from '../../../document/plainData';
import type { FixedSpawn } from '../../../document/types';

/** The text an entry of another shape shows, as the unknown entries of the other lists do. */
export const unknownEntryText = (value: unknown) => `无法编辑的数据，保存时原样保留：${JSON.stringify(value) ?? String(value)}`;

const isOptionalNumber = (value: unknown) => value === undefined || (typeof value === 'number' && Number.isFinite(value));

/** A fixed spawn the editor can show and edit: a zombie named by text, a count, a row (or none), an override record (or none). */
export function isEditableSpawn(value: unknown): value is FixedSpawn {
  return (
    isRecord(value) &&
    typeof value.Zombie === 'string' &&
    typeof value.Num === 'number' &&
    Number.isFinite(value.Num) &&
    isOptionalNumber(value.Line) &&
    (value.Override === undefined || isRecord(value.Override))
  );
}

/** The row a spawn's card is drawn on: -1 (and a missing row) on the random row, rows off the lawn on its nearest edge row. */
export function shownLine(line: unknown, rowCount: number): number {
  if (typeof line !== 'number' || line === -1 || rowCount < 1) return -1;
  return Math.min(Math.max(line, 1), rowCount);
}

export type SpawnCard =
  | { kind: 'spawn'; index: number; spawn: FixedSpawn; line: number; outside: boolean }
  | { kind: 'unknown'; index: number; text: string };

/** The card of the entry at `index` of a wave's fixed spawns on a lawn of `rowCount` rows. */
export function spawnCard(entry: unknown, index: number, rowCount: number): SpawnCard {
  if (!isEditableSpawn(entry)) return { kind: 'unknown', index, text: unknownEntryText(entry) };
  const line = shownLine(entry.Line, rowCount);
  return { kind: 'spawn', index, spawn: entry, line, outside: entry.Line !== undefined && line !== entry.Line };
}

/** The note of a card drawn on another row than its own. */
export const outsideRowTitle = (line: unknown, shown: number) => `第${String(line)}行不在地图上，显示在第${shown}行，保存时原样保留`;

/** A pool entry the editor can show: a zombie named by text. */
export const isEditablePoolEntry = (value: unknown): value is string => typeof value === 'string';
