// Texts too long to lay out in a form or a preview. Laying out text takes time in proportion to
// its length: a text of megabytes in a text box holds the window up for long. Such a text is shown
// by its beginning, read-only, and kept as it is.

/** Above this many characters a text is shown read-only by its beginning. */
export const LONG_TEXT_CHARS = 100_000;

/** How many characters of a long text are shown. */
export const SHOWN_CHARS = 1_000;

export function isLongText(value: unknown): value is string {
  return typeof value === 'string' && value.length > LONG_TEXT_CHARS;
}

/** What is said after the shown beginning of a long text. */
export function longTextNote(text: string): string {
  return `…（文本过长，共 ${text.length} 个字符：此处只显示开头且不可编辑，保存时保持原样）`;
}

/** A JSON.stringify replacer for previews: each long text becomes its beginning and the note. */
export function shortenLongTexts(_key: string, value: unknown): unknown {
  return isLongText(value) ? value.slice(0, SHOWN_CHARS) + longTextNote(value) : value;
}
