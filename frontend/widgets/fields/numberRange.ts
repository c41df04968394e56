// A number field shows a stored value as it is, also one outside its bounds or finer than its
// precision: the bounds and the precision apply to what the user enters, never to what a file holds.

/** The bounds the input works within: the field's own, widened to take in the stored value. */
export function widenedBounds(value: unknown, min: number, max: number): { min: number; max: number } {
  if (typeof value !== 'number' || Number.isNaN(value)) return { min, max };
  return { min: Math.min(min, value), max: Math.max(max, value) };
}

/** The precision the input shows with: none while the stored value has more decimals than it keeps. */
export function shownPrecision(value: unknown, precision: number | undefined): number | undefined {
  if (precision === undefined || typeof value !== 'number' || !Number.isFinite(value)) return precision;
  return roundToPrecision(value, precision) === value ? precision : undefined;
}

export function roundToPrecision(value: number, precision: number | undefined): number {
  return precision === undefined ? value : Number(value.toFixed(precision));
}

/** An entered value brought within the bounds; anything that is not a number stays as it is. */
export function clampToRange<T>(value: T, min: number, max: number): T | number {
  if (typeof value !== 'number' || Number.isNaN(value)) return value;
  return Math.min(Math.max(value, min), max);
}

/**
 * What an entered value stores: rounded to the precision and brought within the bounds, or the
 * stored value when that would move it against the entry ("−" never raises, "+" never lowers).
 */
export function enteredValue(stored: unknown, entered: unknown, min: number, max: number, precision?: number): unknown {
  if (typeof entered !== 'number' || Number.isNaN(entered)) return entered;
  const result = clampToRange(roundToPrecision(entered, precision), min, max);
  if (typeof stored !== 'number') return result;
  const wanted = Math.sign(entered - stored);
  return wanted !== 0 && Math.sign(result - stored) !== wanted ? stored : result;
}
