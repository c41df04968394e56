// The copy of the document that saving starts from. The save hooks change the document no deeper
// than its third level (the waves, the card presets and their lists, the tutorial steps); below it
// they at most replace a part whole. So everything below is copied straight into its file form,
// keys in order and editor-only keys left out, and recorded so that the key order, the removal of
// editor-only keys and the preview's walk need not go through it again: once copied, such a part
// is never changed. The levels above are copied with their keys in order too: a key a hook then
// adds where the order puts it last (a wave's `DynamicPlantfood`) leaves them in order, and the
// key order hook has nothing to rebuild.

import { isRef } from 'vue';
import { hasPlainPrototype } from '../common/plainContainer';
import { deepToRaw } from './deepToRaw';
import { isEditorOnlyKey } from './editorOnlyKeys';
import { followsInOrder, reordered, type KeyRank } from './keyOrder';
import { keepCopy, keptCopy, offerCopies, useKeyOrder } from './keptCopies';
import { plainOf } from './observedData';
import { hasOwn, setOwn, type PlainObject } from './plainData';
import { recordSettledParts, SettledParts } from './settledMarks';

/** Levels, the document itself included, that the save hooks may add to. */
const LEVELS_HOOKS_CHANGE = 4;

/**
 * An independent copy of the document, reactive wrappers unwrapped as `deepToRaw` does; the
 * levels below those the hooks change are already in file form for the given key order.
 */
export function copyForSave(document: object, rank: KeyRank): PlainObject {
  keyRank = rank;
  useKeyOrder(rank);
  settledParts = new SettledParts(rank);
  unsettled = 0;
  const copy = copyValue(plainOf(document), LEVELS_HOOKS_CHANGE) as PlainObject;
  recordSettledParts(copy, settledParts);
  return copy;
}

/**
 * Offers the parts of a level as read from its file as the copies of the document's parts loaded
 * from them, where they lie in the same place: the first save copy of a document just opened then
 * copies only the parts changed since, and puts the others' keys in order where they are not.
 * Nothing else may hold `file`.
 */
export function offerFileParts(document: object, file: object): void {
  const pairs: [object, object][] = [];
  offerPartsBelow(plainOf(document), file, LEVELS_HOOKS_CHANGE, pairs);
  offerCopies(pairs);
}

function offerPartsBelow(value: unknown, twin: unknown, looseLevels: number, pairs: [object, object][]): void {
  if (typeof value !== 'object' || value === null || typeof twin !== 'object' || twin === null) return;
  if (looseLevels === 0) {
    pairs.push([value, twin]);
  } else if (Array.isArray(value)) {
    if (!Array.isArray(twin)) return;
    const shared = Math.min(value.length, twin.length);
    for (let i = 0; i < shared; i++) offerPartsBelow(value[i], twin[i], looseLevels - 1, pairs);
  } else if (!Array.isArray(twin)) {
    const record = twin as PlainObject;
    for (const key in value) if (hasOwn(record, key)) offerPartsBelow((value as PlainObject)[key], record[key], looseLevels - 1, pairs);
  }
}

// The copy runs in one go, without waiting, so these serve the copy under way.
let keyRank: KeyRank = new Map();
let settledParts = new SettledParts(keyRank);
/** How many copied objects and lists are not in file form: a parent holding one is not either. */
let unsettled = 0;

// The plain data under the store's proxies holds no proxy (the store unwraps what is written), so
// only the document itself and a ref's value need unwrapping: a lookup per value would cost a
// third of the copy.
function copyValue(value: unknown, looseLevels: number): unknown {
  if (typeof value !== 'object' || value === null) return value;
  return looseLevels === 0 ? settledCopy(value) : freshCopy(value, looseLevels);
}

/**
 * The copy of the top of a part that is in file form once copied: the one kept from an earlier
 * copy while the part matches it. Without a key order the file form keeps the document's own
 * order, which a kept copy may no longer have.
 */
function settledCopy(part: object): unknown {
  const kept = keyRank.size > 0 ? keptCopy(part) : undefined;
  if (kept !== undefined) {
    settledParts.add(kept);
    return kept;
  }
  const unsettledBefore = unsettled;
  const copy = freshCopy(part, 0);
  if (unsettled === unsettledBefore && typeof copy === 'object' && copy !== null) keepCopy(part, copy);
  return copy;
}

function freshCopy(raw: object, looseLevels: number): unknown {
  if (Array.isArray(raw)) return copyList(raw, looseLevels);
  if (hasPlainPrototype(raw)) return copyObject(raw, looseLevels);
  if (isRef(raw)) return copyValue(plainOf(raw.value), looseLevels);
  // Maps, Sets and other objects are no JSON data: the hooks' walks treat them as before.
  unsettled++;
  return deepToRaw(raw);
}

function copyList(source: unknown[], looseLevels: number): unknown[] {
  const unsettledBefore = unsettled;
  const list = new Array<unknown>(source.length);
  for (let i = 0; i < source.length; i++) list[i] = copyValue(source[i], looseLevels - 1);
  settle(list, looseLevels, unsettledBefore);
  return list;
}

function copyObject(source: PlainObject, looseLevels: number): PlainObject {
  const unsettledBefore = unsettled;
  const settling = looseLevels <= 0;
  const result: PlainObject = {};
  let inOrder = true;
  let previous: string | undefined;
  let previousRank: number | undefined;
  // for…in sees own keys only here: the prototype is Object.prototype or null.
  for (const key in source) {
    if (settling && isEditorOnlyKey(key)) continue;
    const rank = keyRank.get(key);
    if (inOrder && previous !== undefined) inOrder = followsInOrder(previous, previousRank, key, rank);
    previous = key;
    previousRank = rank;
    setOwn(result, key, copyValue(source[key], looseLevels - 1));
  }
  const copy = inOrder || keyRank.size === 0 ? result : reordered(result, keyRank);
  settle(copy, looseLevels, unsettledBefore);
  return copy;
}

/**
 * Counts the copy as not in file form, or records it when it is the top of a part in file form:
 * the walks stop there and never reach what lies below.
 */
function settle(value: object, looseLevels: number, unsettledBefore: number): void {
  if (looseLevels > 0 || unsettled !== unsettledBefore) unsettled++;
  else if (looseLevels === 0) settledParts.add(value);
}
