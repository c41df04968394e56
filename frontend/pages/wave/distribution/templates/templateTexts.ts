// The template list and its JSON text, turned into each other a slice at a time so that a list
// of many megabytes never holds up the window. The list's entries are never changed in place (a
// change makes a new entry), so a text once read or written stays true, and a save writes only
// the templates made since. A template read from a text is listed by its id and name alone and
// carries its whole text itself; the rest is read from that text when the template is used (see
// wholeEntry): reading every pool of a long file would take the window for longer than listing it.
// A copy of such an entry carries no text (the text is not one of its members): written, it would
// lose all but its id and name, so it is refused.

import { jsonPieces, piecesInSlices } from '../../../../common/jsonPieces';
import { sliceClock } from '../../../../common/scheduling';

/** The whole text of an entry listed by its id and name alone, carried by the entry. */
const WHOLE_TEXT = Symbol('whole text');
const LISTED_MEMBERS = new Set(['id', 'name']);
/** The texts written of whole entries, so that a save writes only the templates made since. */
const writtenTexts = new WeakMap<object, string>();

const carriedText = (entry: object): string | undefined => (entry as { [WHOLE_TEXT]?: string })[WHOLE_TEXT];

/** Whether the entry holds what a list shows of a template and nothing else: the copy of a listed one. */
function holdsOnlyListed(entry: object): boolean {
  const keys = Object.keys(entry);
  return keys.length === LISTED_MEMBERS.size && keys.every((key) => LISTED_MEMBERS.has(key));
}

function textOf(template: object): string {
  const carried = carriedText(template);
  if (carried !== undefined) return carried;
  if (holdsOnlyListed(template)) throw new Error(`模板内容丢失: ${JSON.stringify(template)}`);
  let text = writtenTexts.get(template);
  if (text === undefined) {
    text = JSON.stringify(template);
    writtenTexts.set(template, text);
  }
  return text;
}

/** The whole entry: an entry listed from a text is read from it anew, any other is itself. */
export function wholeEntry(entry: object): object {
  const text = carriedText(entry);
  return text === undefined ? entry : (JSON.parse(text) as object);
}

/**
 * The list as JSON text holding the value `JSON.stringify(list)` writes (listed entries as
 * whole), in pieces to be joined: joining many megabytes at once would hold up the window.
 */
export function listPieces(list: readonly object[]): Promise<string[]> {
  return piecesInSlices(jsonPieces(list, { divides: (_list, depth) => depth === 0, written: (template) => textOf(template as object) }));
}

const QUOTE = 0x22;
const BACKSLASH = 0x5c;
const COMMA = 0x2c;
const OPEN_BRACE = 0x7b;
const CLOSE_BRACKET = 0x5d;
const opens = (code: number) => code === 0x5b || code === OPEN_BRACE;
const closes = (code: number) => code === CLOSE_BRACKET || code === 0x7d;
const isSpace = (code: number) => code === 0x20 || code === 0x0a || code === 0x0d || code === 0x09;

function skipSpace(text: string, at: number): number {
  while (isSpace(text.charCodeAt(at))) at++;
  return at;
}

/** Where the string opened at `quote` closes. */
function closingQuote(text: string, quote: number): number {
  for (let at = text.indexOf('"', quote + 1); at >= 0; at = text.indexOf('"', at + 1)) {
    let backslashes = 0;
    while (text.charCodeAt(at - 1 - backslashes) === BACKSLASH) backslashes++;
    if (backslashes % 2 === 0) return at;
  }
  throw new SyntaxError('a string does not close');
}

/** Where the value from `from` ends: the `,` after it or the bracket closing what holds it. */
function valueEnd(text: string, from: number): number {
  let depth = 0;
  for (let at = from; at < text.length; at++) {
    const code = text.charCodeAt(at);
    if (code === QUOTE) {
      at = closingQuote(text, at);
    } else if (opens(code)) {
      depth++;
    } else if (closes(code)) {
      if (depth === 0) return at;
      depth--;
    } else if (code === COMMA && depth === 0) {
      return at;
    }
  }
  throw new SyntaxError('a value does not close');
}

/**
 * The object opened at `brace`, listed by the members a list shows (the last of a repeated
 * key, as JSON.parse takes it), and where it closes.
 */
function listedObject(text: string, brace: number): [object, number] {
  const listed: Record<string, unknown> = {};
  let at = skipSpace(text, brace + 1);
  while (text.charCodeAt(at) === QUOTE) {
    const keyEnd = closingQuote(text, at);
    const written = text.slice(at, keyEnd + 1);
    const key = written.includes('\\') ? (JSON.parse(written) as string) : written.slice(1, -1);
    const colon = text.indexOf(':', keyEnd);
    if (colon < 0) throw new SyntaxError('a member has no value');
    const valueStart = colon + 1;
    const end = valueEnd(text, valueStart);
    if (LISTED_MEMBERS.has(key)) listed[key] = JSON.parse(text.slice(valueStart, end));
    at = text.charCodeAt(end) === COMMA ? skipSpace(text, end + 1) : end;
  }
  // A text cut short (its next piece still to come) ends before the object closes.
  if (text.charCodeAt(at) !== 0x7d) throw new SyntaxError('an object does not close');
  const close = at;
  Object.defineProperty(listed, WHOLE_TEXT, { value: text.slice(brace, close + 1) });
  return [listed, close];
}

/** A list entry starting at `at`: an object listed by its id and name, any other value read whole; and where it ends. */
function entryAt(text: string, at: number): [unknown, number] {
  if (text.charCodeAt(at) === OPEN_BRACE) {
    const [listed, close] = listedObject(text, at);
    return [listed, close + 1];
  }
  const end = valueEnd(text, at);
  return [JSON.parse(text.slice(at, end)), end];
}

/**
 * The value of a JSON text the host checked, given in the pieces it arrived in (never joined
 * whole: joining many megabytes at once would hold up the window). A list is read an entry at a
 * time, an object entry listed by its id and name and kept as its text, which saving it again
 * then uses as it is. An entry cut between two pieces is read once the next one is added.
 */
export async function readText(pieces: readonly string[]): Promise<unknown> {
  const clock = sliceClock();
  const list: unknown[] = [];
  let phase: 'start' | 'first' | 'entry' | 'separator' = 'start';
  let text = '';
  let at = 0;
  for (let index = 0; index < pieces.length; index++) {
    const lastPiece = index === pieces.length - 1;
    text = text.slice(at) + pieces[index];
    at = 0;
    for (;;) {
      at = skipSpace(text, at);
      if (at >= text.length) break;
      const code = text.charCodeAt(at);
      if (phase === 'start') {
        if (code !== 0x5b) return JSON.parse(pieces.join(''));
        phase = 'first';
        at++;
      } else if (phase === 'separator' || (phase === 'first' && code === CLOSE_BRACKET)) {
        if (code !== COMMA) return list;
        phase = 'entry';
        at++;
      } else {
        let entry: [unknown, number];
        try {
          entry = entryAt(text, at);
        } catch (error) {
          if (lastPiece || !(error instanceof SyntaxError)) throw error;
          break;
        }
        list.push(entry[0]);
        at = entry[1];
        phase = 'separator';
        if (clock.due()) await clock.next();
      }
    }
  }
  throw new SyntaxError('the text ends before its value does');
}
