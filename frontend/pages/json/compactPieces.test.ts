import { describe, expect, it } from 'vitest';
import { LONG_TEXT_CHARS, shortenLongTexts } from '../../document/longText';
import { randomJsonValues } from '../../testing/randomJson';
import { compactPieces } from './compactPieces';

const joined = (value: unknown, replacer?: (key: string, value: unknown) => unknown, levels?: number) =>
  [...compactPieces(value, replacer, levels)].join('');

describe('compactPieces', () => {
  it('joins to JSON.stringify for 500 generated values, split to any depth', () => {
    for (const [i, value] of randomJsonValues(11, 500).entries()) expect(joined(value, undefined, i % 5)).toBe(JSON.stringify(value));
  });

  it.each([
    { what: 'what prints nothing in an object, left out', value: { a: undefined, b: () => 1, c: Symbol('s'), d: 1 } },
    { what: 'what prints nothing first in an object', value: { a: undefined, b: { c: undefined, d: [] } } },
    { what: 'only what prints nothing in an object', value: { a: { b: undefined } } },
    { what: 'what prints nothing in a list, as null', value: [undefined, () => 1, Symbol('s'), [undefined]] },
    { what: 'values printed through their toJSON', value: { a: new Date(0), b: [{ toJSON: () => ({ c: [1] }) }] } },
    { what: 'an object without a prototype', value: { a: Object.assign(Object.create(null), { b: [1, {}] }) } },
    { what: 'keys that look like numbers', value: { b: 1, 2: { 10: 'x', 1: 'y' }, a: [] } },
    { what: 'a value alone', value: 'text' },
  ])('$what, as JSON.stringify prints it', ({ value }) => {
    for (const levels of [0, 1, 2, 3]) expect(joined(value, undefined, levels)).toBe(JSON.stringify(value));
  });

  it('shortens long texts at every depth with the preview replacer', () => {
    const long = 'x'.repeat(LONG_TEXT_CHARS + 1);
    const value = { a: long, b: [long, { c: long, d: [long] }] };
    expect(joined(value, shortenLongTexts)).toBe(JSON.stringify(value, shortenLongTexts));
  });

  it('prints nothing before the first piece is asked for', () => {
    let reads = 0;
    const value = { get a() { return ++reads; }, b: [1] };
    const pieces = compactPieces(value);
    expect(reads).toBe(0);
    pieces.next();
    pieces.next();
    expect(reads).toBe(1);
  });
});
