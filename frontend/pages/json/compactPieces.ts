// The compact JSON text of a value in pieces, printed one after the other as they are asked for:
// the preview of a large level draws its first screen from the beginning of the text, and
// printing all of it first took a third of the page's first visit. The pieces joined are
// exactly JSON.stringify(value, replacer).

type Replacer = (key: string, value: unknown) => unknown;

/** Levels of plain objects and lists printed entry by entry; below them each entry is one piece. */
const SPLIT_LEVELS = 3;

/** An object or list printed entry by entry, not through a toJSON of its own. */
function isPlainContainer(value: unknown): value is object {
  if (typeof value !== 'object' || value === null) return false;
  if (typeof (value as { toJSON?: unknown }).toJSON === 'function') return false;
  const prototype = Object.getPrototypeOf(value);
  return prototype === Object.prototype || prototype === null || Array.isArray(value);
}

/**
 * The pieces of JSON.stringify(value, replacer), for a replacer that keeps every object and list
 * as it is and reads neither its key nor its holder (it is called with '' for each piece's top).
 * Each piece is whole tokens.
 */
export function* compactPieces(value: unknown, replacer?: Replacer, levels = SPLIT_LEVELS): Generator<string> {
  if (levels === 0 || !isPlainContainer(value)) {
    yield JSON.stringify(value, replacer) as string;
    return;
  }
  if (Array.isArray(value)) yield* listPieces(value, replacer, levels);
  else yield* objectPieces(value as Record<string, unknown>, replacer, levels);
}

function* listPieces(list: unknown[], replacer: Replacer | undefined, levels: number): Generator<string> {
  yield '[';
  for (let i = 0; i < list.length; i++) {
    if (i > 0) yield ',';
    const entry = list[i];
    if (isPlainContainer(entry)) yield* compactPieces(entry, replacer, levels - 1);
    else yield (JSON.stringify(entry, replacer) as string | undefined) ?? 'null';
  }
  yield ']';
}

function* objectPieces(record: Record<string, unknown>, replacer: Replacer | undefined, levels: number): Generator<string> {
  yield '{';
  let separator = '';
  for (const key of Object.keys(record)) {
    const entry = record[key];
    const keyText = `${separator}${JSON.stringify(key)}:`;
    if (isPlainContainer(entry)) {
      yield keyText;
      yield* compactPieces(entry, replacer, levels - 1);
    } else {
      const text = JSON.stringify(entry, replacer) as string | undefined;
      // What prints nothing is left out of an object, key and all.
      if (text === undefined) continue;
      yield keyText + text;
    }
    separator = ',';
  }
  yield '}';
}
