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

function sortedKeys(object: PlainObject, rank: KeyRank): string[] {
  return Object.keys(object).sort((a, b) => {
    const rankA = rank.get(a);
    const rankB = rank.get(b);
    if (rankA !== undefined && rankB !== undefined) return rankA - rankB;
    if (rankA !== undefined) return -1;
    if (rankB !== undefined) return 1;
    return a < b ? -1 : a > b ? 1 : 0;
  });
}

/** A rebuilt copy of the value with every object's keys in order; lists keep their order. */
export function orderKeysDeep(value: unknown, rank: KeyRank): unknown {
  if (Array.isArray(value)) return value.map((item) => orderKeysDeep(item, rank));
  if (!isPlainObject(value)) return value;
  const result: PlainObject = {};
  for (const key of sortedKeys(value, rank)) setOwn(result, key, orderKeysDeep(value[key], rank));
  return result;
}

/** Puts the root's keys in order in place, so that holders of the root see the new order. */
export function orderKeysInPlace(root: PlainObject, rank: KeyRank): void {
  const rebuilt = orderKeysDeep(root, rank) as PlainObject;
  for (const key of Object.keys(root)) delete root[key];
  for (const key of Object.keys(rebuilt)) setOwn(root, key, rebuilt[key]);
}
