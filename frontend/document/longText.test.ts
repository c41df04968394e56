import { describe, expect, it } from 'vitest';
import { isLongText, LONG_TEXT_CHARS, shortenLongTexts, SHOWN_CHARS } from './longText';

const long = 'x'.repeat(LONG_TEXT_CHARS + 1);

describe('isLongText', () => {
  it.each([
    ['a text at the limit', 'x'.repeat(LONG_TEXT_CHARS), false],
    ['a text beyond it', long, true],
    ['a number', 12, false],
    ['nothing', undefined, false],
  ])('%s: %s', (_, value, expected) => {
    expect(isLongText(value)).toBe(expected);
  });
});

describe('shortenLongTexts', () => {
  it('shortens the long texts of a preview, wherever they are, and leaves the rest', () => {
    const preview = JSON.parse(JSON.stringify({ a: long, b: 'short', c: [long, 1] }, shortenLongTexts)) as { a: string; b: string; c: [string, number] };
    const shortened = `${'x'.repeat(SHOWN_CHARS)}…（文本过长，共 ${long.length} 个字符：此处只显示开头且不可编辑，保存时保持原样）`;
    expect(preview).toEqual({ a: shortened, b: 'short', c: [shortened, 1] });
  });
});
