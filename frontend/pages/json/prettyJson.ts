// The lines JSON.stringify(value, null, 2) prints, cut on demand out of the compact text. The
// engine prints compact JSON faster than indented JSON, and indenting is a rule of the compact
// text's brackets and commas: an index of where each line begins and how deep it lies gives any
// line of a large level without printing the rest.

/**
 * Compact JSON text and, for each line of its indented form, where it begins and its depth. The
 * index is built as far as lines are asked for: the first screen of a large level needs only its
 * first lines, and scanning the whole text would cost more than drawing them.
 * The text itself may come in pieces, printed only as the index reaches them.
 */
export interface PrettyJson {
  compact: string;
  readonly index: LineIndex;
  /** The pieces of the text not yet printed; each is whole tokens. */
  readonly rest?: Iterator<string>;
}

const QUOTE = 34;
const BACKSLASH = 92;
const COMMA = 44;
const COLON = 58;
const OPEN_BRACE = 123;
const CLOSE_BRACE = 125;
const OPEN_BRACKET = 91;
const CLOSE_BRACKET = 93;

/** The offset just after the string literal that begins at `start`. */
function afterString(text: string, start: number): number {
  let end = text.indexOf('"', start + 1);
  while (end !== -1 && text.charCodeAt(end - 1) === BACKSLASH && escaped(text, end)) end = text.indexOf('"', end + 1);
  return end === -1 ? text.length : end + 1;
}

/** Whether the quote at `at` follows an odd run of backslashes. */
function escaped(text: string, at: number): boolean {
  let before = at - 1;
  while (text.charCodeAt(before) === BACKSLASH) before--;
  return (at - 1 - before) % 2 === 1;
}

/** Line starts and depths, in typed arrays that double as they fill: compact for the many lines of a large level. */
class LineIndex {
  starts = new Int32Array(4096);
  depths = new Int32Array(4096);
  count = 1;
  /** Where the scan goes on, and the depth there. */
  at = 0;
  depth = 0;

  add(start: number, depth: number): void {
    if (this.count === this.starts.length) {
      this.starts = grown(this.starts);
      this.depths = grown(this.depths);
    }
    this.starts[this.count] = start;
    this.depths[this.count] = depth;
    this.count++;
  }
}

function grown(array: Int32Array): Int32Array<ArrayBuffer> {
  const larger = new Int32Array(array.length * 2);
  larger.set(array);
  return larger;
}

/**
 * The lines of a compact JSON text, as JSON.stringify without a space argument prints it; indexed
 * when asked for. `rest` gives the pieces that follow `compact`, taken as the index reaches them.
 */
export function indexPretty(compact: string, rest?: Iterator<string>): PrettyJson {
  return { compact, index: new LineIndex(), rest };
}

/** The least text taken from the pieces at a time: joined in batches, the text is copied a few times only. */
const LEAST_BATCH = 1 << 16;

/** Adds pieces to the text, as many as it already holds (at least a batch); false when none are left. */
function extended(json: PrettyJson): boolean {
  if (!json.rest) return false;
  const pieces: string[] = [];
  let length = 0;
  const wanted = Math.max(LEAST_BATCH, json.compact.length);
  while (length < wanted) {
    const next = json.rest.next();
    if (next.done) break;
    pieces.push(next.value);
    length += next.value.length;
  }
  if (pieces.length === 0) return false;
  json.compact += pieces.join('');
  return true;
}

/** Scans on until `wanted` lines are indexed or the text ends. */
function indexLines(json: PrettyJson, wanted: number): void {
  const { index } = json;
  let { compact } = json;
  let length = compact.length;
  let { at, depth } = index;
  while (index.count < wanted) {
    // The character after an opening bracket is read too: the text runs at least one past `at`.
    if (at + 1 >= length && extended(json)) {
      compact = json.compact;
      length = compact.length;
    }
    if (at >= length) break;
    const code = compact.charCodeAt(at);
    if (code === QUOTE) {
      at = afterString(compact, at);
      continue;
    }
    at++;
    switch (code) {
      case COMMA:
        index.add(at, depth);
        break;
      case OPEN_BRACE:
      case OPEN_BRACKET: {
        const next = compact.charCodeAt(at);
        // An empty object or list stays on its line.
        if (next === CLOSE_BRACE || next === CLOSE_BRACKET) at++;
        else index.add(at, ++depth);
        break;
      }
      case CLOSE_BRACE:
      case CLOSE_BRACKET:
        index.add(at - 1, --depth);
        break;
    }
  }
  index.at = at;
  index.depth = depth;
}

/** All lines of the indented form, counted by scanning the whole text. */
export function indexedLineCount(json: PrettyJson): number {
  indexLines(json, Infinity);
  return json.index.count;
}

/** One line of the indented form, indexed with the next one: indented by its depth, a space after a key's colon. */
function line({ compact, index }: PrettyJson, at: number): string {
  const start = index.starts[at];
  const end = at + 1 < index.count ? index.starts[at + 1] : compact.length;
  const indent = '  '.repeat(index.depths[at]);
  if (compact.charCodeAt(start) !== QUOTE) return indent + compact.slice(start, end);
  const afterKey = afterString(compact, start);
  if (afterKey >= end || compact.charCodeAt(afterKey) !== COLON) return indent + compact.slice(start, end);
  return `${indent}${compact.slice(start, afterKey + 1)} ${compact.slice(afterKey + 1, end)}`;
}

/** Lines `first` (included) to `end` (excluded) of the indented form, joined by line breaks. */
export function prettyLines(json: PrettyJson, first: number, end: number): string {
  // A line ends where the next begins: one more is indexed than is printed.
  indexLines(json, end + 1);
  const lines: string[] = [];
  for (let at = first; at < Math.min(end, json.index.count); at++) lines.push(line(json, at));
  return lines.join('\n');
}
