/**
 * The step attribute of a number input's native element for a precision: one unit of the last
 * kept decimal ("1", "0.1", "0.01", …), or "any" when no usable precision is given. The native
 * element must not reject values that the number input itself accepts.
 */
export function nativeStep(precision: unknown): string {
  const places = typeof precision === 'string' && precision.trim() !== '' ? Number(precision) : precision;
  if (typeof places !== 'number' || !Number.isInteger(places) || places < 0 || places > 100) return 'any';
  return (10 ** -places).toFixed(places);
}
