import { describe, expect, it } from 'vitest';
import { LONG_TEXT_CHARS, shortenLongTexts } from '../../document/longText';
import { previewLines } from './previewLines';

const long = 'x'.repeat(LONG_TEXT_CHARS + 1);
const escapes = '\n'.repeat(LONG_TEXT_CHARS / 2 + 1);

describe('previewLines', () => {
  it.each([
    { what: 'short texts, as they are', value: { a: 'short', b: [1, { c: null }] } },
    { what: 'a long text, shortened', value: { a: long, b: 'short' } },
    { what: 'a long text in a list, shortened', value: { a: [1, long] } },
    { what: 'a long key, whole', value: { [long]: 1 } },
    { what: 'a text as long as the limit, whole', value: { a: 'x'.repeat(LONG_TEXT_CHARS) } },
    { what: 'a short text whose escapes make a long literal, whole', value: { a: escapes } },
    { what: 'an empty document', value: {} },
  ])('$what', ({ value }) => {
    const lines = previewLines(value);
    const expected = JSON.stringify(value, shortenLongTexts, 2);
    expect(lines.between(0, lines.count)).toBe(expected);
    expect(lines.count).toBe(expected.split('\n').length);
  });
});
