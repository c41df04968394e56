// The key order of the file form: the keys named in the templates' `order` list first, in
// that list's order, then the others by UTF-16 code units; the same list at every depth.

import { isPlainObject, setOwn, type PlainObject } from './plainData';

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

/** The object's keys in order, or null when they already are. */
function keysOutOfOrder(object: PlainObject, rank: KeyRank): string[] | null {
  let previous: string | undefined;
  for (const key in object) {
    if (previous !== undefined && compareKeys(previous, key, rank) > 0) {
      return Object.keys(object).sort((a, b) => compareKeys(a, b, rank));
    }
    previous = key;
  }
  return null;
}

function inOrder(object: PlainObject, keys: string[]): PlainObject {
  const result: PlainObject = {};
  for (const key of keys) setOwn(result, key, object[key]);
  return result;
}

/** The value with its keys in order below and at its top: the same object, or an ordered copy. */
function ordered(value: unknown, rank: KeyRank): unknown {
  if (Array.isArray(value)) {
    for (let i = 0; i < value.length; i++) value[i] = ordered(value[i], rank);
    return value;
  }
  if (!isPlainObject(value)) return value;
  orderChildren(value, rank);
  const keys = keysOutOfOrder(value, rank);
  return keys ? inOrder(value, keys) : value;
}

/**
 * Puts the keys of every object below `object` in order. An object already in order is kept;
 * one out of order is replaced in its holder by a copy with the keys in order. Most objects of
 * a document are already in order, so this costs a walk rather than a copy.
 */
function orderChildren(object: PlainObject, rank: KeyRank): void {
  for (const key in object) {
    const value = object[key];
    const result = ordered(value, rank);
    if (result !== value) setOwn(object, key, result);
  }
}

/** Puts the keys in order at every depth; the root object itself keeps its identity. */
export function orderKeysInPlace(root: PlainObject, rank: KeyRank): void {
  orderChildren(root, rank);
  const keys = keysOutOfOrder(root, rank);
  if (!keys) return;
  const ordered = inOrder(root, keys);
  for (const key of keys) delete root[key];
  for (const key of keys) setOwn(root, key, ordered[key]);
}
