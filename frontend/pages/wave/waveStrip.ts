// Navigation of the wave strip, laid out in rows of 16 wave numbers.
export const STRIP_ROW = 16;

export const stripRowOf = (position: number) => Math.floor(position / STRIP_ROW);

export const stripRowCount = (waveCount: number) => Math.ceil(waveCount / STRIP_ROW);

/** The positions shown: the current row while collapsed, every wave while expanded. */
export function visiblePositions(waveCount: number, current: number, collapsed: boolean): number[] {
  const start = collapsed ? stripRowOf(current) * STRIP_ROW : 0;
  const end = collapsed ? Math.min(start + STRIP_ROW, waveCount) : waveCount;
  return Array.from({ length: Math.max(end - start, 0) }, (_, index) => start + index);
}

/** The same column of another row, lowered to the last wave. */
function sameColumn(waveCount: number, current: number, row: number): number {
  return Math.min(row * STRIP_ROW + (current % STRIP_ROW), waveCount - 1);
}

export interface StripMoves {
  previousWave: number | null;
  nextWave: number | null;
  previousRow: number | null;
  nextRow: number | null;
}

/** Where each navigation button leads; null disables it. */
export function stripMoves(waveCount: number, current: number): StripMoves {
  if (waveCount === 0) return { previousWave: null, nextWave: null, previousRow: null, nextRow: null };
  const row = stripRowOf(current);
  return {
    previousWave: current > 0 ? current - 1 : null,
    nextWave: current < waveCount - 1 ? current + 1 : null,
    previousRow: row > 0 ? sameColumn(waveCount, current, row - 1) : null,
    nextRow: row < stripRowCount(waveCount) - 1 ? sameColumn(waveCount, current, row + 1) : null,
  };
}

/** A double click toggles the strip, but a collapsed strip that already shows every wave stays. */
export function toggledCollapse(waveCount: number, collapsed: boolean): boolean {
  return collapsed && waveCount <= STRIP_ROW ? true : !collapsed;
}

/** Height of one line of the expanded strip: a 36 px number and the 6 px gap below it. */
export const STRIP_LINE_HEIGHT = 42;

/**
 * The lines of the expanded strip to draw for a scroll position: those on screen and one more
 * on each side. The strip of a long level holds thousands of numbers; only these are drawn.
 */
export function visibleLines(scrollTop: number, viewHeight: number, lineCount: number): { first: number; last: number } {
  const first = Math.max(Math.floor(scrollTop / STRIP_LINE_HEIGHT) - 1, 0);
  const last = Math.min(Math.ceil((scrollTop + viewHeight) / STRIP_LINE_HEIGHT) + 1, lineCount);
  return { first, last: Math.max(last, first) };
}
