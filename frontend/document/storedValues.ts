// Creating the lists and records a page writes into, where they are missing. A value of
// another shape is the file's own: it is left as it was, and the edit does not happen.
import { plainOf } from './observedData';
import { isRecord, type PlainObject } from './plainData';

/** Absent or null: where the page fills in its own value. */
export const isMissing = (value: unknown) => value === undefined || value === null;

/** The list under `key`, created when missing; null when the key holds something else. */
export function ensureList<T = unknown>(holder: PlainObject, key: string): T[] | null {
  if (isMissing(holder[key])) holder[key] = [];
  return Array.isArray(holder[key]) ? (holder[key] as T[]) : null;
}

/** The record under `key`, created by `create` when missing; null when the key holds something else. */
export function ensureRecord<T extends PlainObject = PlainObject>(holder: PlainObject, key: string, create: () => T = () => ({}) as T): T | null {
  if (isMissing(holder[key])) holder[key] = create();
  return isRecord(holder[key]) ? (holder[key] as T) : null;
}

/** A value is editable as a list when it is a list or missing. */
export const editableList = (value: unknown) => isMissing(value) || Array.isArray(value);

/** A value is editable as a record when it is a record or missing. */
export const editableRecord = (value: unknown) => isMissing(value) || isRecord(value);

/**
 * Removes the entry at `position` of the list under `key` by storing the list without it: one
 * write, where removing in place would move every later entry of a long list through the
 * document's observers one by one.
 */
export function removeAt(holder: PlainObject, key: string, position: number): void {
  const list = plainOf(holder[key]);
  if (Array.isArray(list) && position >= 0 && position < list.length) holder[key] = [...list.slice(0, position), ...list.slice(position + 1)];
}
