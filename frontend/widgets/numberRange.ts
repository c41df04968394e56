// A number field shows a stored value as it is, also one outside its bounds: the bounds apply
// to what the user enters, never to what a file holds.

/** Whether a stored value lets the field apply its bounds: no number at all, or one within them. */
export function boundsApply(value: unknown, min: number, max: number): boolean {
  return typeof value !== 'number' || Number.isNaN(value) || (value >= min && value <= max);
}

/** An entered value brought within the bounds; anything that is not a number stays as it is. */
export function clampToRange<T>(value: T, min: number, max: number): T | number {
  if (typeof value !== 'number' || Number.isNaN(value)) return value;
  return Math.min(Math.max(value, min), max);
}
