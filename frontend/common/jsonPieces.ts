// JSON.stringify's exact text of a value, written in pieces: what is large is written member by
// member, the rest through JSON.stringify itself, so the text is the native one and most of it
// is written at native speed. The pieces joined are the text; each piece is whole tokens.

import { isPlainContainer } from './plainContainer';
import { sliceClock, SLICE_MS } from './scheduling';

export type Replacer = (key: string, value: unknown) => unknown;

/** How a value is cut into pieces. */
export interface PieceRules {
  /** Whether the plain container, `depth` levels below the top, is written member by member. */
  readonly divides: (container: object, depth: number) => boolean;
  /**
   * Given to JSON.stringify for what is written whole. It must keep every object and list as it
   * is and read neither its key nor its holder: it is called with '' for each piece's top.
   */
  readonly replacer?: Replacer;
  /** The text of a value written alone (its JSON.stringify text unless given); undefined for none. */
  readonly written?: (value: unknown) => string | undefined;
  /**
   * With it, the members of a list of fewer nodes each go in runs of up to this many nodes, each
   * run written by one native call; without it, each member is a piece of its own.
   */
  readonly runNodes?: number;
}

/** The nodes (containers and leaves) of the value, counted up to `limit`: no more of a long list is read. */
export function nodesUpTo(value: unknown, limit: number): number {
  if (!isPlainContainer(value)) return 1;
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

/** The pieces of JSON.stringify(value, rules.replacer), written as they are asked for. */
export function* jsonPieces(value: unknown, rules: PieceRules): Generator<string> {
  if (isPlainContainer(value) && rules.divides(value, 0)) {
    yield* containerPieces(value, 0, rules, new Set());
    return;
  }
  const text = writtenAlone(value, rules);
  // Only a value JSON has no form for (undefined, a function) or whose toJSON answers one has no text.
  if (text === undefined) throw new TypeError('the value has no JSON text');
  yield text;
}

function writtenAlone(value: unknown, rules: PieceRules): string | undefined {
  return rules.written ? rules.written(value) : (JSON.stringify(value, rules.replacer) as string | undefined);
}

function* containerPieces(container: object, depth: number, rules: PieceRules, open: Set<object>): Generator<string> {
  if (open.has(container)) throw new TypeError('JSON.stringify cannot serialize cyclic structures.');
  open.add(container);
  if (Array.isArray(container)) yield* listPieces(container, depth, rules, open);
  else yield* recordPieces(container as Record<string, unknown>, depth, rules, open);
  open.delete(container);
}

function* listPieces(list: readonly unknown[], depth: number, rules: PieceRules, open: Set<object>): Generator<string> {
  yield '[';
  for (let at = 0; at < list.length; at++) {
    if (at > 0) yield ',';
    const end = rules.runNodes === undefined ? at : runEnd(list, at, rules.runNodes);
    if (end > at + 1) {
      yield (JSON.stringify(list.slice(at, end), rules.replacer) as string).slice(1, -1);
      at = end - 1;
      continue;
    }
    const member = list[at];
    if (isPlainContainer(member) && rules.divides(member, depth + 1)) yield* containerPieces(member, depth + 1, rules, open);
    // What has no JSON text is written null in a list, as natively.
    else yield writtenAlone(member, rules) ?? 'null';
  }
  yield ']';
}

/** Where the run of small members from `at` ends: members of fewer nodes each, together within `runNodes`. */
function runEnd(list: readonly unknown[], at: number, runNodes: number): number {
  let end = at;
  let nodes = 0;
  while (end < list.length) {
    const size = nodesUpTo(list[end], runNodes);
    if (size >= runNodes || nodes + size > runNodes) break;
    nodes += size;
    end++;
  }
  return end;
}

function* recordPieces(record: Record<string, unknown>, depth: number, rules: PieceRules, open: Set<object>): Generator<string> {
  yield '{';
  let separator = '';
  for (const key of Object.keys(record)) {
    const member = record[key];
    const keyText = `${separator}${JSON.stringify(key)}:`;
    if (isPlainContainer(member) && rules.divides(member, depth + 1)) {
      yield keyText;
      yield* containerPieces(member, depth + 1, rules, open);
    } else {
      const text = writtenAlone(member, rules);
      // What has no JSON text is left out of a record, key and all, as natively.
      if (text === undefined) continue;
      yield keyText + text;
    }
    separator = ',';
  }
  yield '}';
}

/**
 * The pieces, written a slice of about `sliceMs` at a time with the event loop served between
 * slices. With `joinSlices`, each slice's pieces are answered joined: many small pieces become
 * a few, never joined whole (joining many megabytes at once would hold up the window).
 */
export async function piecesInSlices(pieces: Iterable<string>, { sliceMs = SLICE_MS, joinSlices = false } = {}): Promise<string[]> {
  const made: string[] = [];
  let slice: string[] = [];
  const endSlice = () => {
    if (slice.length === 0) return;
    if (joinSlices) made.push(slice.join(''));
    else for (const piece of slice) made.push(piece);
    slice = [];
  };
  const clock = sliceClock(sliceMs);
  for (const piece of pieces) {
    slice.push(piece);
    if (!clock.due()) continue;
    endSlice();
    await clock.next();
  }
  endSlice();
  return made;
}
