/** The lines of a long text drawn for one scroll position: `first` included, `end` excluded. */
export interface LineWindow {
  first: number;
  end: number;
}

/** Lines drawn beyond each edge of the viewport, so that a quick scroll rarely shows a gap. */
export const OVERSCAN_LINES = 60;

/** Lines drawn while the viewport's height is not known yet (not laid out). */
export const UNMEASURED_LINES = 200;

/** Which of `lineCount` lines of `lineHeight` pixels a viewport of `height` pixels scrolled to `scrollTop` needs. */
export function lineWindow(lineCount: number, lineHeight: number, scrollTop: number, height: number): LineWindow {
  const topLine = Math.floor(Math.max(0, scrollTop) / lineHeight);
  const shownLines = height > 0 ? Math.ceil(height / lineHeight) : UNMEASURED_LINES;
  const first = Math.min(Math.max(0, topLine - OVERSCAN_LINES), lineCount);
  const end = Math.min(lineCount, topLine + shownLines + OVERSCAN_LINES);
  return { first, end: Math.max(first, end) };
}

/** A text by its lines, for drawing a few of them: how many, and some of them joined by line breaks. */
export interface Lines {
  readonly count: number;
  between(first: number, end: number): string;
}
