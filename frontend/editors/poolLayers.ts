import { deepToRaw } from '../document/deepToRaw';

/** The nesting depth of a "select-pool" value: a finite number rounded down, 0 when not above 0. */
export function normalizeLayer(layer: unknown): number {
  const number = typeof layer === 'number' || typeof layer === 'string' ? Number(layer) : NaN;
  if (!Number.isFinite(number)) return 0;
  const whole = Math.floor(number);
  return whole > 0 ? whole : 0;
}

/** A copy of a nested list down to `depth`; a non-list becomes [] at every level. */
export function copyPoolLayers(value: unknown, depth: number): unknown[] {
  if (!Array.isArray(value)) return [];
  if (depth <= 1) return value.map((item) => deepToRaw(item));
  return value.map((item) => copyPoolLayers(item, depth - 1));
}
