// JSON.stringify's exact text of a large value, made a slice at a time with the event loop
// served between slices: a document of hundreds of thousands of records written in one call
// freezes the window for a second.

import { jsonPieces, nodesUpTo, piecesInSlices, type PieceRules } from './jsonPieces';
import { SLICE_MS } from './scheduling';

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
