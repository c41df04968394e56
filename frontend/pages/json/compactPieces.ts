// The compact JSON text of a value in pieces, printed one after the other as they are asked for:
// the preview of a large level draws its first screen from the beginning of the text. The
// pieces joined are exactly JSON.stringify(value, replacer).

import { jsonPieces, type Replacer } from '../../common/jsonPieces';

/** Levels of plain objects and lists printed entry by entry; below them each entry is one piece. */
const SPLIT_LEVELS = 3;

/**
 * The pieces of JSON.stringify(value, replacer), for a replacer that keeps every object and list
 * as it is and reads neither its key nor its holder (it is called with '' for each piece's top).
 * Each piece is whole tokens.
 */
export function compactPieces(value: unknown, replacer?: Replacer, levels = SPLIT_LEVELS): Generator<string> {
  return jsonPieces(value, { replacer, divides: (_container, depth) => depth < levels });
}
