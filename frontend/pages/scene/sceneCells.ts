// Which records stand in which lawn cell. A record stands at its `GridPos` [column, row]; one
// without a position, or outside the lawn, is not shown and stays in its list untouched.
import { isPlainObject, type PlainObject } from '../../document/plainData';

export type GridCell = [column: number, row: number];
export type ItemOrder = (a: PlainObject, b: PlainObject) => number;

/** The cell of a record: its `GridPos` when that holds two numbers; null otherwise. */
export function cellOf(item: unknown): GridCell | null {
  if (!isPlainObject(item) || !Array.isArray(item.GridPos)) return null;
  const [column, row] = item.GridPos as unknown[];
  return typeof column === 'number' && typeof row === 'number' ? [column, row] : null;
}

export function cellKey(column: number, row: number): string {
  return `${column},${row}`;
}

/** The records of every occupied cell, keyed by `cellKey`, each cell in list order or by `order`. */
export function itemsByCell(items: readonly unknown[], order?: ItemOrder): Map<string, PlainObject[]> {
  const cells = new Map<string, PlainObject[]>();
  for (const item of items) {
    const cell = cellOf(item);
    if (!cell) continue;
    const key = cellKey(...cell);
    const list = cells.get(key);
    if (list) list.push(item as PlainObject);
    else cells.set(key, [item as PlainObject]);
  }
  if (order) for (const list of cells.values()) list.sort(order);
  return cells;
}

/** Numbers 1..count, for the header and the rows. */
export function countTo(count: number): number[] {
  return Array.from({ length: Math.max(0, count) }, (_, index) => index + 1);
}

/** Removes the first occurrence of exactly this record; answers whether it was there. */
export function removeRecord(list: unknown[], record: unknown): boolean {
  const index = list.indexOf(record);
  if (index < 0) return false;
  list.splice(index, 1);
  return true;
}
