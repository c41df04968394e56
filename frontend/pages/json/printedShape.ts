// How a value prints as JSON indented by two spaces, found by walking the value instead of
// scanning its text, which costs far more on a large level; the page needs no more than this to
// be drawn. The parts of a file form that are never changed once made are walked once, and their
// shapes kept with them.

import { isPlainContainer } from '../../common/plainContainer';
import { AHEAD_SLICE_MS, sliceClock } from '../../common/scheduling';
import { settledPartsOf, type SettledParts } from '../../document/settledMarks';
import { indexPretty, indexedLineCount } from './prettyJson';

export interface PrintedShape {
  /** The lines of JSON.stringify(value, null, 2). */
  readonly lines: number;
  /** The length of the longest text value (keys left out). */
  readonly longestText: number;
}

let longestText = 0;
/** The settled parts of the value being walked, if it has any. */
let settled: SettledParts | undefined;
const settledShapes = new WeakMap<object, PrintedShape>();

/** What JSON.stringify leaves out of an object and prints as null in a list. */
function isOmitted(value: unknown): boolean {
  return value === undefined || typeof value === 'function' || typeof value === 'symbol';
}

/** Lines of a value that prints itself (a date, a map, a boxed number…), from its own text; 0 when it prints nothing. */
function linesOfOwnText(value: object): number {
  const text = JSON.stringify(value) as string | undefined;
  return text === undefined ? 0 : indexedLineCount(indexPretty(text));
}

/** Lines of one value in its place; 0 when it prints nothing there. */
function linesOf(value: unknown): number {
  if (typeof value === 'string') {
    if (value.length > longestText) longestText = value.length;
    return 1;
  }
  if (typeof value !== 'object' || value === null) return isOmitted(value) ? 0 : 1;
  if (!isPlainContainer(value)) return linesOfOwnText(value);
  return settled?.covers(value) ? linesOfSettled(value) : linesOfContainer(value);
}

/** Lines of a part that is never changed: walked the first time only. */
function linesOfSettled(part: object): number {
  const shape = settledShapes.get(part) ?? walkedSettled(part);
  longestText = Math.max(longestText, shape.longestText);
  return shape.lines;
}

/** Nothing below a settled part is another one's top: the walk looks for none there. */
function walkedSettled(part: object): PrintedShape {
  const outerLongest = longestText;
  const outerSettled = settled;
  longestText = 0;
  settled = undefined;
  const shape = { lines: linesOfContainer(part), longestText };
  settledShapes.set(part, shape);
  longestText = outerLongest;
  settled = outerSettled;
  return shape;
}

/** A container takes its opening line, its entries' lines and its closing line; empty, one line. */
function linesOfContainer(value: object): number {
  let inner = 0;
  if (Array.isArray(value)) {
    for (let i = 0; i < value.length; i++) inner += linesOf(value[i]) || 1;
  } else {
    const record = value as Record<string, unknown>;
    // for…in sees own keys only here: the prototype is Object.prototype or null.
    for (const key in record) inner += linesOf(record[key]);
  }
  return inner === 0 ? 1 : inner + 2;
}

/** The printed shape of a value that JSON.stringify prints (it is not undefined and holds no cycle). */
export function printedShape(value: unknown): PrintedShape {
  longestText = 0;
  settled = typeof value === 'object' && value !== null ? settledPartsOf(value) : undefined;
  const lines = linesOf(value);
  return { lines, longestText };
}

/**
 * Walks parts that later file forms hold as settled parts ahead of them, a slice at a time with
 * the window served in between: the first preview of a large level then walks only the parts
 * changed since.
 */
export async function walkSettledAhead(parts: readonly object[]): Promise<void> {
  const clock = sliceClock(AHEAD_SLICE_MS);
  for (const part of parts) {
    if (clock.due()) await clock.next();
    if (isPlainContainer(part) && !settledShapes.has(part)) walkedSettled(part);
  }
}
