// List operations that the dialogue, tutorial and event pages share.
import { deepToRaw } from '../document/deepToRaw';

/** Inserts a deep copy of the element at `index` right after it. */
export function insertCopyAfter(list: unknown[], index: number): void {
  list.splice(index + 1, 0, deepToRaw(list[index]));
}

/** Gives `holder[key]` an empty list unless it holds one, and returns the list. */
export function ensureList(holder: Record<string, unknown>, key: string): unknown[] {
  if (!Array.isArray(holder[key])) holder[key] = [];
  return holder[key] as unknown[];
}
