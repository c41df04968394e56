// Copies of the parts of the document already in file form, kept from one save copy to the next.
// On a large level most parts are the same at every conversion (an edit changes one wave), and
// checking that a part still matches its copy costs a fraction of copying it again: nothing is
// allocated. A kept copy may then sit in several file forms at once, which are only read.

import { hasPlainPrototype } from '../common/plainContainer';
import { AHEAD_SLICE_MS, sliceClock } from '../common/scheduling';
import { isEditorOnlyKey } from './editorOnlyKeys';
import { inKeyOrder, type KeyRank } from './keyOrder';
import { hasOwn } from './plainData';

/** Each part's copy, by the document's own object it was copied from; for one key order. */
let copies = new WeakMap<object, object>();
let copiesRank: KeyRank | undefined;

/**
 * Parts of a level as read from its file, by the document's part loaded from them: where such a
 * part still matches the document's, it becomes the copy once its keys are put in order, which
 * replaces only the objects whose keys are out of order. Nothing else holds them.
 */
const offers = new WeakMap<object, object>();
/** The parts of the last file opened that were offered, until they are taken ahead. */
let offered: object[] = [];
const takenAheadFollowers = new Set<(copies: readonly object[]) => void>();
/** The copies taken ahead for the last file opened while nothing followed them yet. */
let unfollowed: readonly object[] = [];

/** Forgets every kept copy when the key order is not the one they were made for. */
export function useKeyOrder(rank: KeyRank): void {
  if (rank === copiesRank) return;
  copies = new WeakMap();
  copiesRank = rank;
}

/** The kept copy of the part, if the part still matches it, or one made of the part's twin from its file. */
export function keptCopy(part: object): object | undefined {
  const copy = copies.get(part);
  if (copy !== undefined) return matches(part, copy) ? copy : undefined;
  const twin = offers.get(part);
  if (twin === undefined || copiesRank === undefined) return undefined;
  offers.delete(part);
  if (!matches(part, twin)) return undefined;
  const ordered = inKeyOrder(twin, copiesRank);
  keepCopy(part, ordered);
  return ordered;
}

/**
 * Offers `twin`, an equal of `part` that nothing else holds, to be made the part's copy when one
 * is first needed or taken ahead. Offers of an earlier file are no longer taken ahead.
 */
export function offerCopies(pairs: readonly (readonly [part: object, twin: object])[]): void {
  unfollowed = [];
  offered = pairs.map(([part, twin]) => {
    offers.set(part, twin);
    return part;
  });
}

/**
 * Calls `follower` with the copies taken ahead for each file opened, once all are taken, and at
 * once with those of the last file if they were taken before anything followed them.
 */
export function followCopiesTakenAhead(follower: (copies: readonly object[]) => void): void {
  takenAheadFollowers.add(follower);
  const copies = unfollowed;
  unfollowed = [];
  if (copies.length > 0) follower(copies);
}

/**
 * Takes the offered parts that still match their twins as their copies ahead of the first copy
 * that needs them, a few milliseconds at a time with the window served in between: on a large
 * level that copy (the first save, or the first look at the file form) otherwise spends most of
 * its time there. Only checking them is left to it, as to any later copy. A part changed since
 * is copied then as before. Stops once another file's parts are offered; else hands the copies
 * taken to the followers.
 */
export async function takeOffersAhead(rank: KeyRank): Promise<void> {
  const parts = offered;
  if (rank.size === 0) return;
  const clock = sliceClock(AHEAD_SLICE_MS);
  await clock.next();
  useKeyOrder(rank);
  const taken: object[] = [];
  for (const part of parts) {
    // A copy made meanwhile for another key order keeps its own copies.
    if (parts !== offered || rank !== copiesRank) return;
    const copy = offers.has(part) ? keptCopy(part) : undefined;
    if (copy !== undefined) taken.push(copy);
    if (clock.due()) await clock.next();
  }
  if (parts !== offered) return;
  offered = [];
  if (takenAheadFollowers.size === 0) unfollowed = taken;
  for (const follower of takenAheadFollowers) follower(taken);
}

/**
 * Keeps `copy` as the part's copy from now on. It is read, never changed: development and test
 * builds freeze it, so code that would change one (a save hook reaching below the levels it may
 * change) fails there at once instead of corrupting later copies.
 */
export function keepCopy(part: object, copy: object): void {
  if (import.meta.env.DEV) freezeDeeply(copy);
  copies.set(part, copy);
}

function freezeDeeply(value: object): void {
  if (Object.isFrozen(value)) return;
  Object.freeze(value);
  for (const member of Object.values(value)) if (typeof member === 'object' && member !== null) freezeDeeply(member);
}

/**
 * Whether the copy is the file form of the value: the same texts, numbers and lists, and objects
 * with the same keys, editor-only ones left out. Equal keys stand in the same order in both, the
 * order of the file form. Anything but plain data (a ref, a Map) is not taken as matching.
 */
function matches(value: unknown, copy: unknown): boolean {
  if (typeof value !== 'object' || value === null) return Object.is(value, copy);
  if (typeof copy !== 'object' || copy === null) return false;
  if (Array.isArray(value)) return Array.isArray(copy) && listMatches(value, copy);
  if (!hasPlainPrototype(value) || Array.isArray(copy)) return false;
  return objectMatches(value, copy as Record<string, unknown>);
}

function listMatches(list: unknown[], copy: unknown[]): boolean {
  if (list.length !== copy.length) return false;
  for (let i = 0; i < list.length; i++) if (!matches(list[i], copy[i])) return false;
  return true;
}

function objectMatches(object: Record<string, unknown>, copy: Record<string, unknown>): boolean {
  let keys = 0;
  // for…in sees own keys only here: the prototype is Object.prototype or null.
  for (const key in object) {
    if (isEditorOnlyKey(key)) continue;
    // "__proto__" is read from the prototype unless it is an own key: such a part is copied again.
    if (key === '__proto__' || !matches(object[key], copy[key])) return false;
    keys++;
  }
  for (const key in copy) if (hasOwn(copy, key)) keys--;
  return keys === 0;
}
