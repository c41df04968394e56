import { describe, expect, it } from 'vitest';
import { indexPretty, lineCount, prettyLines } from './prettyJson';

const VALUES: { what: string; value: unknown }[] = [
  { what: 'an empty object', value: {} },
  { what: 'an empty list', value: [] },
  { what: 'a number alone', value: 1.5 },
  { what: 'a text alone', value: 'a,b:{c}' },
  { what: 'a flat object', value: { a: 1, b: 'x', c: true, d: null } },
  { what: 'nested objects and lists', value: { a: [1, [2, []], { b: {} }], c: { d: [{ e: -1e-7 }] } } },
  { what: 'empty ones side by side', value: [{}, [], {}, [[]]] },
  { what: 'closers in a row', value: { a: { b: [{ c: [1] }] } } },
  { what: 'brackets, commas and colons inside texts', value: { 'k:{,}': '[1,2]', 'v": "w': '{"a":1}' } },
  { what: 'escaped quotes and backslashes', value: { 'a\\': 'b\\"', '\\\\"': ['\\', '"', '\\\\'] } },
  { what: 'line breaks and other escapes in texts', value: { 'a\nb': 'c\td\u0001\u2028' } },
  { what: 'texts that are not keys in a list', value: ['a', 'b:c', ''] },
  { what: 'an empty key', value: { '': { '': [] } } },
  { what: 'non-Latin text', value: { 关卡: '压力测试', emoji: '😀' } },
];

/** A small seeded generator, so that a failing value can be found again. */
function randomValues(seed: number, count: number): unknown[] {
  let state = seed;
  const next = (below: number) => {
    state = (state + 0x6d2b79f5) | 0;
    let mixed = Math.imul(state ^ (state >>> 15), 1 | state);
    mixed ^= mixed + Math.imul(mixed ^ (mixed >>> 7), 61 | mixed);
    return Math.floor((((mixed ^ (mixed >>> 14)) >>> 0) / 4294967296) * below);
  };
  const PIECES = ['a', '"', '\\', ':', ',', '{', '}', '[', ']', ' ', '\n', '关', '\u0000', '\ud800'];
  const text = () => Array.from({ length: next(6) }, () => PIECES[next(PIECES.length)]).join('');
  const value = (depth: number): unknown => {
    const kind = next(depth > 3 ? 4 : 6);
    if (kind === 0) return text();
    if (kind === 1) return next(3) === 0 ? -next(1000) / 8 : next(100);
    if (kind === 2) return [true, false, null][next(3)];
    if (kind === 3) return next(2) ? {} : [];
    if (kind === 4) return Array.from({ length: next(4) }, () => value(depth + 1));
    return Object.fromEntries(Array.from({ length: next(4) }, () => [text(), value(depth + 1)]));
  };
  return Array.from({ length: count }, () => value(0));
}

describe('indexPretty and prettyLines', () => {
  it('prints 500 generated values as JSON.stringify indents them', () => {
    for (const value of randomValues(7, 500)) {
      const json = indexPretty(JSON.stringify(value));
      expect(prettyLines(json, 0, lineCount(json))).toBe(JSON.stringify(value, null, 2));
    }
  });

  it.each(VALUES)('$what: every line as JSON.stringify indents it', ({ value }) => {
    const json = indexPretty(JSON.stringify(value));
    const expected = JSON.stringify(value, null, 2);
    expect(prettyLines(json, 0, lineCount(json))).toBe(expected);
    expect(lineCount(json)).toBe(expected.split('\n').length);
  });

  it.each([
    { first: 0, end: 1 },
    { first: 2, end: 5 },
    { first: 7, end: 9 },
    { first: 4, end: 4 },
  ])('lines $first to $end', ({ first, end }) => {
    const value = { a: [1, { b: 'x', c: [] }], d: { e: null }, f: 2 };
    const json = indexPretty(JSON.stringify(value));
    expect(prettyLines(json, first, end)).toBe(JSON.stringify(value, null, 2).split('\n').slice(first, end).join('\n'));
  });

  it.each([
    { what: 'no texts', value: [1, 2], longest: 0 },
    { what: 'the longest text or key, quotes and escapes included', value: { ab: 'c"d', e: '' }, longest: 6 },
  ])('longestString: $what', ({ value, longest }) => {
    expect(indexPretty(JSON.stringify(value)).longestString).toBe(longest);
  });
});
