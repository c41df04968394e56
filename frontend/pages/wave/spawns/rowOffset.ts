// Spawn cards stand on one line through the middle of the random row; each is moved up or down
// onto its own row's stripe.
export const ROW_HEIGHT = 50;

/** Pixels from the random row to the row of `line` (negative is up); -1 is the random row. */
export function calculateRowOffset(line: number, rowCount: number): number {
  return line === -1 ? 0 : (line - 1 - rowCount) * ROW_HEIGHT;
}
