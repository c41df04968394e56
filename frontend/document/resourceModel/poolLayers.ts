// Shape of a "select-pool" value: with n layers, a list of n-deep numbered sub-lists (serials);
// with none, a flat list of chosen values.
import { deepToRaw } from '../deepToRaw';

/** The layer count of a pool: a finite number (or numeric text) rounded down when above 0, else 0. */
export function normalizeLayer(layer: unknown): number {
  if (typeof layer !== 'number' && (typeof layer !== 'string' || layer.trim() === '')) return 0;
  const count = Math.floor(Number(layer));
  return Number.isFinite(count) && count > 0 ? count : 0;
}

/** A pool value as a list; anything else is an empty pool. */
export function poolItems(value: unknown): unknown[] {
  return Array.isArray(value) ? value : [];
}

/** The serials of a layered pool; an element that is not a list is an empty serial. */
export function poolSerials(value: unknown): unknown[][] {
  return poolItems(value).map((serial) => (Array.isArray(serial) ? serial : []));
}

/** The current serial kept within 0 … count − 1 (0 when there are none). */
export function clampSerialIndex(index: number, count: number): number {
  return count === 0 ? 0 : Math.min(Math.max(index, 0), count - 1);
}

/** A copy of a nested list down to `depth`; a non-list becomes [] at every level. */
export function copyPoolLayers(value: unknown, depth: number): unknown[] {
  if (!Array.isArray(value)) return [];
  if (depth <= 1) return value.map((item) => deepToRaw(item));
  return value.map((item) => copyPoolLayers(item, depth - 1));
}
