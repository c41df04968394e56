import { deepToRaw } from '../document/deepToRaw';

export { normalizeLayer } from '../widgets/poolLayers';

/** A copy of a nested list down to `depth`; a non-list becomes [] at every level. */
export function copyPoolLayers(value: unknown, depth: number): unknown[] {
  if (!Array.isArray(value)) return [];
  if (depth <= 1) return value.map((item) => deepToRaw(item));
  return value.map((item) => copyPoolLayers(item, depth - 1));
}
