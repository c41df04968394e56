// The template list and its JSON text, turned into each other a slice at a time so that a list
// of many megabytes never holds up the window. Each template's text is kept by the template
// itself: the list's entries are never changed in place (a change makes a new entry), so a text
// once read or written stays true, and a save writes only the templates made since.

import { sliceClock } from '../../../common/slices';

const texts = new WeakMap<object, string>();

function textOf(template: object): string {
  let text = texts.get(template);
  if (text === undefined) {
    text = JSON.stringify(template);
    texts.set(template, text);
  }
  return text;
}

/**
 * The list as JSON text holding the value `JSON.stringify(list)` writes, in pieces to be joined:
 * joining many megabytes at once would hold up the window.
 */
export async function listPieces(list: readonly object[]): Promise<string[]> {
  const clock = sliceClock();
  const pieces = ['['];
  for (const template of list) {
    if (clock.due()) await clock.next();
    if (pieces.length > 1) pieces.push(',');
    pieces.push(textOf(template));
  }
  pieces.push(']');
  return pieces;
}

const QUOTE = 0x22;
const BACKSLASH = 0x5c;
const COMMA = 0x2c;
const opens = (code: number) => code === 0x5b || code === 0x7b;
const closes = (code: number) => code === 0x5d || code === 0x7d;

/** Where the string opened at `quote` closes. */
function closingQuote(text: string, quote: number): number {
  for (let at = text.indexOf('"', quote + 1); at >= 0; at = text.indexOf('"', at + 1)) {
    let backslashes = 0;
    while (text.charCodeAt(at - 1 - backslashes) === BACKSLASH) backslashes++;
    if (backslashes % 2 === 0) return at;
  }
  throw new SyntaxError('a string does not close');
}

/**
 * The value of a JSON text the host checked; a list is read an entry at a time. Each object
 * entry keeps its text, which saving it again then uses as it is.
 */
export async function readText(text: string): Promise<unknown> {
  if (!text.trimStart().startsWith('[')) return JSON.parse(text);
  const clock = sliceClock();
  const list: unknown[] = [];
  let start = text.indexOf('[') + 1;
  let depth = 0;
  for (let at = start; at < text.length; at++) {
    const code = text.charCodeAt(at);
    if (code === QUOTE) {
      at = closingQuote(text, at);
    } else if (opens(code)) {
      depth++;
    } else if (closes(code) && depth > 0) {
      depth--;
    } else if (code === COMMA && depth === 0) {
      list.push(readEntry(text.slice(start, at)));
      start = at + 1;
      if (clock.due()) await clock.next();
    } else if (closes(code)) {
      const last = text.slice(start, at);
      if (list.length > 0 || last.trim() !== '') list.push(readEntry(last));
      return list;
    }
  }
  throw new SyntaxError('the list does not close');
}

function readEntry(entry: string): unknown {
  const value: unknown = JSON.parse(entry);
  if (value !== null && typeof value === 'object') texts.set(value, entry);
  return value;
}
