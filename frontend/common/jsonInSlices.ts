// JSON.stringify's exact text of a large value, made a slice at a time with the event loop
// served between slices: a document of hundreds of thousands of records written in one call
// freezes the window for a second. Small parts still go through JSON.stringify itself, batched,
// so the text is the native one and most of the work runs at native speed.

import { sliceClock, SLICE_MS } from './scheduling';

/** Nodes (containers and leaves) a part may hold to be written by one native call. */
const BATCH_NODES = 2000;

/** Lists and plain records without a `toJSON` of their own: the containers written part by part. */
function isDivisible(value: unknown): value is object {
  if (typeof value !== 'object' || value === null) return false;
  if (Array.isArray(value)) return true;
  const prototype = Object.getPrototypeOf(value);
  return (prototype === Object.prototype || prototype === null) && typeof (value as { toJSON?: unknown }).toJSON !== 'function';
}

/**
 * The nodes of the value, counted up to `limit`: the count stops there, having read no more of
 * a long list than that (no copy of its members is made).
 */
function nodesUpTo(value: unknown, limit: number): number {
  if (!isDivisible(value)) return 1;
  let count = 1;
  const add = (item: unknown) => (count += nodesUpTo(item, limit - count)) >= limit;
  if (Array.isArray(value)) {
    for (let at = 0; at < value.length; at++) if (add(value[at])) return limit;
    return count;
  }
  // Only own members: the prototype is Object.prototype or null, which add none.
  for (const key in value) if (add((value as Record<string, unknown>)[key])) return limit;
  return count;
}

function* listParts(list: readonly unknown[], open: Set<object>): Generator<string> {
  yield '[';
  let separator = '';
  const item = (text: string) => {
    const written = separator + text;
    separator = ',';
    return written;
  };
  // Runs of small items go through one native call each, their brackets taken off.
  let start = 0;
  let nodes = 0;
  const run = (end: number) => item(JSON.stringify(list.slice(start, end)).slice(1, -1));
  for (let at = 0; at < list.length; at++) {
    const size = nodesUpTo(list[at], BATCH_NODES);
    if (size < BATCH_NODES) {
      if (nodes + size > BATCH_NODES) {
        yield run(at);
        [start, nodes] = [at, 0];
      }
      nodes += size;
      continue;
    }
    if (at > start) yield run(at);
    yield item('');
    yield* parts(list[at], open);
    [start, nodes] = [at + 1, 0];
  }
  if (start < list.length) yield run(list.length);
  yield ']';
}

function* recordParts(record: Record<string, unknown>, open: Set<object>): Generator<string> {
  yield '{';
  let first = true;
  for (const key of Object.keys(record)) {
    const value = record[key];
    const large = isDivisible(value) && nodesUpTo(value, BATCH_NODES) >= BATCH_NODES;
    const text = large ? '' : JSON.stringify(value);
    // Values JSON has no form for (undefined, functions) leave their key out, as natively.
    if (text === undefined) continue;
    yield `${first ? '' : ','}${JSON.stringify(key)}:${text}`;
    first = false;
    if (large) yield* parts(value, open);
  }
  yield '}';
}

function* parts(value: unknown, open: Set<object>): Generator<string> {
  if (!isDivisible(value) || nodesUpTo(value, BATCH_NODES) < BATCH_NODES) {
    yield JSON.stringify(value);
    return;
  }
  if (open.has(value)) throw new TypeError('JSON.stringify cannot serialize cyclic structures.');
  open.add(value);
  yield* Array.isArray(value) ? listParts(value, open) : recordParts(value as Record<string, unknown>, open);
  open.delete(value);
}

/**
 * The text JSON.stringify gives for the record or list, made in slices of about `sliceMs` and
 * answered in the pieces they made, to be read one after the other. The value must not change
 * meanwhile: give it a copy that nothing else writes.
 */
export async function stringifyInSlices(value: object, sliceMs = SLICE_MS): Promise<string[]> {
  // Each slice joins its own parts, and the slices are never joined: one join of every part held
  // the page for a quarter of a second on a level of 300,000 records, of every slice up to 100 ms.
  const slices: string[] = [];
  let inSlice: string[] = [];
  const clock = sliceClock(sliceMs);
  for (const part of parts(value, new Set())) {
    // Only an object whose own toJSON answers undefined has no text.
    if (part === undefined) throw new TypeError('the value has no JSON text');
    inSlice.push(part);
    if (!clock.due()) continue;
    slices.push(inSlice.join(''));
    inSlice = [];
    await clock.next();
  }
  slices.push(inSlice.join(''));
  return slices;
}
