// A rectangle of lawn cells: columns x (left) to z (right), rows y (top) to w (bottom), counted
// from 1. While it is drawn its corners may be in any order.
import { isRecord } from '../../document/plainData';

export interface Region {
  x: number;
  y: number;
  z: number;
  w: number;
}

/** A cell as [column, row]. */
export type Cell = readonly [number, number];

export const SINGLE_CELL_REGION: Readonly<Region> = { x: 1, y: 1, z: 1, w: 1 };

const CORNERS = ['x', 'y', 'z', 'w'] as const;

/** A region whose four values are all numbers above 0. */
export function isValidRegion(value: unknown): value is Region {
  return isRecord(value) && CORNERS.every((key) => typeof value[key] === 'number' && (value[key] as number) > 0);
}

/** A missing region, or one whose four values are all 0: the field has not been drawn. */
export function isUnsetRegion(value: unknown): boolean {
  return value == null || (isRecord(value) && CORNERS.every((key) => value[key] === 0));
}

export function sameRegion(a: Region | null, b: Region | null): boolean {
  if (!a || !b) return a === b;
  return CORNERS.every((key) => a[key] === b[key]);
}

export function copyRegion(region: Region): Region {
  return { x: region.x, y: region.y, z: region.z, w: region.w };
}

/** The region spanned from one corner cell to the other, in the order they were drawn. */
export function spanRegion(start: Cell, end: Cell): Region {
  return { x: start[0], y: start[1], z: end[0], w: end[1] };
}

/** The same rectangle with x ≤ z and y ≤ w. */
export function normalizeRegion(region: Region): Region {
  return {
    x: Math.min(region.x, region.z),
    y: Math.min(region.y, region.w),
    z: Math.max(region.x, region.z),
    w: Math.max(region.y, region.w),
  };
}

export function regionHasCell(region: Region, column: number, row: number): boolean {
  const { x, y, z, w } = normalizeRegion(region);
  return column >= x && column <= z && row >= y && row <= w;
}

/**
 * The region to show next, or null to keep the shown one: a valid model value is shown as it
 * is; an unset one shows the default region (or the single first cell without a usable one).
 */
export function nextShownRegion(shown: Region, modelValue: unknown, defaultValue: unknown): Region | null {
  let wanted: Region | null = null;
  if (isValidRegion(modelValue)) wanted = copyRegion(modelValue);
  else if (isUnsetRegion(modelValue)) wanted = copyRegion(isValidRegion(defaultValue) ? defaultValue : SINGLE_CELL_REGION);
  return wanted && !sameRegion(wanted, shown) ? wanted : null;
}
