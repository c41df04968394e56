import { describe, expect, it } from 'vitest';
import { randomJsonValues } from '../../testing/randomJson';
import { compactPieces } from './compactPieces';
import { indexedLineCount, indexPretty, prettyLines } from './prettyJson';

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

describe('indexPretty and prettyLines', () => {
  it('prints 500 generated values as JSON.stringify indents them', () => {
    for (const value of randomJsonValues(7, 500)) {
      const json = indexPretty(JSON.stringify(value));
      expect(prettyLines(json, 0, Infinity)).toBe(JSON.stringify(value, null, 2));
    }
  });

  it.each(VALUES)('$what: every line as JSON.stringify indents it', ({ value }) => {
    const json = indexPretty(JSON.stringify(value));
    const expected = JSON.stringify(value, null, 2);
    expect(prettyLines(json, 0, Infinity)).toBe(expected);
    expect(indexedLineCount(json)).toBe(expected.split('\n').length);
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

  it('lines asked for out of order, after the index has grown past them', () => {
    const value = { a: [1, { b: 'x', c: [] }], d: { e: null }, f: 2 };
    const json = indexPretty(JSON.stringify(value));
    const expected = JSON.stringify(value, null, 2).split('\n');
    expect(prettyLines(json, 7, 9)).toBe(expected.slice(7, 9).join('\n'));
    expect(prettyLines(json, 0, 2)).toBe(expected.slice(0, 2).join('\n'));
  });
});

describe('indexPretty over pieces', () => {
  it('prints 500 generated values from their pieces as JSON.stringify indents them', () => {
    for (const value of randomJsonValues(13, 500)) {
      const json = indexPretty('', compactPieces(value, undefined, 4));
      expect(prettyLines(json, 0, Infinity)).toBe(JSON.stringify(value, null, 2));
    }
  });

  it('a text taken in several batches, empty containers at the joins, lines asked for out of order', () => {
    const value = { waves: Array.from({ length: 12_000 }, (_, i) => (i % 3 === 0 ? {} : i % 3 === 1 ? [] : { a: [i, 'b:,'] })) };
    const expected = JSON.stringify(value, null, 2).split('\n');
    const json = indexPretty('', compactPieces(value));
    expect(prettyLines(json, 100, 120)).toBe(expected.slice(100, 120).join('\n'));
    expect(indexedLineCount(json)).toBe(expected.length);
    expect(prettyLines(json, 0, Infinity)).toBe(expected.join('\n'));
  });
});
