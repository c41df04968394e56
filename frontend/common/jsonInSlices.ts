// JSON.stringify's exact text of a large value, made a slice at a time with the event loop
// served between slices: a document of hundreds of thousands of records written in one call
// freezes the window for a second.

import { jsonPieces, nodesUpTo, piecesInSlices, type PieceRules } from './jsonPieces';
import { sliceClock, SLICE_MS } from './slices';

/** Nodes (containers and leaves) a part may hold to be written by one native call. */
const BATCH_NODES = 2000;

/** Containers too large for one native call are written member by member; small members of a list go together. */
const LARGE_DIVIDED: PieceRules = {
  divides: (container) => nodesUpTo(container, BATCH_NODES) >= BATCH_NODES,
  runNodes: BATCH_NODES,
};

/**
 * The text JSON.stringify gives for the record or list, made in slices of about `sliceMs` and
 * answered in the pieces they made, to be read one after the other: each slice's parts are
 * joined, the slices never. The value must not change meanwhile: give it a copy that nothing
 * else writes.
 */
export function stringifyInSlices(value: object, sliceMs = SLICE_MS): Promise<string[]> {
  return piecesInSlices(jsonPieces(value, LARGE_DIVIDED), { sliceMs, joinSlices: true });
}

/** Units of text compared at a time: a part of a long text is copied out to be compared. */
const COMPARED_UNITS = 1 << 18;

/**
 * Whether two texts given in pieces are the same, compared a slice at a time: neither is joined
 * whole, and pieces need not end at the same places.
 */
export async function samePieces(a: readonly string[], b: readonly string[], sliceMs = SLICE_MS): Promise<boolean> {
  const length = (pieces: readonly string[]) => pieces.reduce((sum, piece) => sum + piece.length, 0);
  if (length(a) !== length(b)) return false;
  const clock = sliceClock(sliceMs);
  const left = piecesReader(a);
  const right = piecesReader(b);
  for (;;) {
    const units = left.next(COMPARED_UNITS);
    if (units !== right.next(COMPARED_UNITS)) return false;
    if (units === '') return true;
    if (clock.due()) await clock.next();
  }
}

/** Reads a text given in pieces from the start, up to `count` units at a time ('' at its end). */
function piecesReader(pieces: readonly string[]) {
  let piece = 0;
  let offset = 0;
  return {
    next(count: number): string {
      const taken: string[] = [];
      while (count > 0 && piece < pieces.length) {
        const text = pieces[piece].slice(offset, offset + count);
        taken.push(text);
        count -= text.length;
        offset += text.length;
        if (offset >= pieces[piece].length) [piece, offset] = [piece + 1, 0];
      }
      return taken.join('');
    },
  };
}
