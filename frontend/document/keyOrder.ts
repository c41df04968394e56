// The key order of the file form: the keys named in the templates' `order` list first, in
// that list's order, then the others by UTF-16 code units; the same list at every depth.

import { isRecord, setOwn, type PlainObject } from './plainData';
import { settledPartsOf, type SettledParts } from './settledMarks';

/** Each name's place in the order list (its first occurrence). */
export type KeyRank = Map<string, number>;

export function keyRankOf(order: unknown): KeyRank {
  const rank: KeyRank = new Map();
  if (!Array.isArray(order)) return rank;
  order.forEach((name, index) => {
    if (typeof name === 'string' && !rank.has(name)) rank.set(name, index);
  });
  return rank;
}

function compareKeys(a: string, b: string, rank: KeyRank): number {
  const rankA = rank.get(a);
  const rankB = rank.get(b);
  if (rankA !== undefined && rankB !== undefined) return rankA - rankB;
  if (rankA !== undefined) return -1;
  if (rankB !== undefined) return 1;
  return a < b ? -1 : a > b ? 1 : 0;
}

/**
 * Whether `key` may follow `previous` in an object in order; `rank` and `previousRank` are their
 * places in the order list. Named keys come first, in the list's order; the others after them.
 */
export function followsInOrder(previous: string, previousRank: number | undefined, key: string, rank: number | undefined): boolean {
  if (rank !== undefined) return previousRank !== undefined && previousRank < rank;
  return previousRank !== undefined || previous < key;
}

/** The object's keys in order, or null when they already are. */
function keysOutOfOrder(object: PlainObject, rank: KeyRank): string[] | null {
  let previous: string | undefined;
  let previousRank: number | undefined;
  for (const key in object) {
    const keyRank = rank.get(key);
    if (previous !== undefined && !followsInOrder(previous, previousRank, key, keyRank)) return sortedKeys(object, rank);
    previous = key;
    previousRank = keyRank;
  }
  return null;
}

function sortedKeys(object: PlainObject, rank: KeyRank): string[] {
  return Object.keys(object).sort((a, b) => compareKeys(a, b, rank));
}

/** A copy of the object with its keys in order. */
export function reordered(object: PlainObject, rank: KeyRank): PlainObject {
  return inOrder(object, sortedKeys(object, rank));
}

/** A fresh copy of the value with its keys in order at every depth; the value is left as it is. */
function orderedCopy(value: unknown, rank: KeyRank): unknown {
  if (Array.isArray(value)) return value.map((item) => orderedCopy(item, rank));
  if (!isRecord(value)) return value;
  const result: PlainObject = {};
  for (const key of sortedKeys(value, rank)) setOwn(result, key, orderedCopy(value[key], rank));
  return result;
}

function inOrder(object: PlainObject, keys: string[]): PlainObject {
  const result: PlainObject = {};
  for (const key of keys) setOwn(result, key, object[key]);
  return result;
}

/**
 * The value with its keys in order below and at its top: the same object, or an ordered copy. A
 * part in file form for another key order is shared with other copies and never changed: it is
 * replaced by an ordered copy.
 */
function ordered(value: unknown, rank: KeyRank, settled: SettledParts | undefined): unknown {
  if (typeof value === 'object' && value !== null && settled?.covers(value)) {
    return settled.covers(value, rank) ? value : orderedCopy(value, rank);
  }
  if (Array.isArray(value)) {
    for (let i = 0; i < value.length; i++) value[i] = ordered(value[i], rank, settled);
    return value;
  }
  if (!isRecord(value)) return value;
  orderChildren(value, rank, settled);
  const keys = keysOutOfOrder(value, rank);
  return keys ? inOrder(value, keys) : value;
}

/** The value with its keys in order at every depth: objects already in order are kept, the others replaced by ordered copies. */
export function inKeyOrder<T extends object>(value: T, rank: KeyRank): T {
  return ordered(value, rank, undefined) as T;
}

/**
 * Puts the keys of every object below `object` in order. An object already in order is kept;
 * one out of order is replaced in its holder by a copy with the keys in order. Most objects of
 * a document are already in order, so this costs a walk rather than a copy.
 */
function orderChildren(object: PlainObject, rank: KeyRank, settled: SettledParts | undefined): void {
  for (const key in object) {
    const value = object[key];
    const result = ordered(value, rank, settled);
    if (result !== value) setOwn(object, key, result);
  }
}

/** Puts the keys in order at every depth; the root object itself keeps its identity. */
export function orderKeysInPlace(root: PlainObject, rank: KeyRank): void {
  orderChildren(root, rank, settledPartsOf(root));
  const keys = keysOutOfOrder(root, rank);
  if (!keys) return;
  const ordered = inOrder(root, keys);
  for (const key of keys) delete root[key];
  for (const key of keys) setOwn(root, key, ordered[key]);
}
