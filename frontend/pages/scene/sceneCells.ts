// Which records stand in which lawn cell. A record stands at its `GridPos` [column, row]; one
// without a position, or outside the lawn, is not shown and stays in its list untouched.
import { madeOfPlainData, plainOf } from '../../document/observedData';
import { isRecord, type PlainObject } from '../../document/plainData';

export type GridCell = [column: number, row: number];
export type ItemOrder = (a: PlainObject, b: PlainObject) => number;

function gridPosOf(item: unknown): readonly unknown[] | null {
  return isRecord(item) && Array.isArray(item.GridPos) ? item.GridPos : null;
}

/** The cell of a record: its `GridPos` when that holds two numbers; null otherwise. */
export function cellOf(item: unknown): GridCell | null {
  const at = gridPosOf(item);
  if (!at) return null;
  const column = at[0];
  const row = at[1];
  return typeof column === 'number' && typeof row === 'number' ? [column, row] : null;
}

export function cellKey(column: number, row: number): string {
  return `${column},${row}`;
}

/**
 * Where the records of every occupied cell stand in the list, keyed by `cellKey`: each cell's
 * positions in list order, or in the order `order` gives their records. Runs at every edit of
 * a lawn's list of up to hundreds of thousands: one plain loop, positions gathered under the
 * numbers themselves, and a key text made once per cell rather than per record.
 */
export function positionsByCell(items: readonly unknown[], order?: ItemOrder): Map<string, number[]> {
  const byColumn = new Map<number, Map<number, number[]>>();
  for (let position = 0; position < items.length; position++) {
    const at = gridPosOf(items[position]);
    if (!at) continue;
    const column = at[0];
    const row = at[1];
    if (typeof column !== 'number' || typeof row !== 'number') continue;
    let rows = byColumn.get(column);
    if (!rows) byColumn.set(column, (rows = new Map()));
    const list = rows.get(row);
    if (list) list.push(position);
    else rows.set(row, [position]);
  }
  const cells = new Map<string, number[]>();
  for (const [column, rows] of byColumn) for (const [row, list] of rows) cells.set(cellKey(column, row), list);
  if (order) for (const list of cells.values()) list.sort((a, b) => order(items[a] as PlainObject, items[b] as PlainObject));
  return cells;
}

/** Items a cell shows at most: more than that show one fewer and the count of the rest. */
export const CELL_SHOWN = 4;

/** What a cell shows of its items: the first ones, and how many more it holds. */
export function cellView<T>(items: readonly T[], limit = CELL_SHOWN): { shown: readonly T[]; more: number } {
  if (items.length <= limit) return { shown: items, more: 0 };
  return { shown: items.slice(0, limit - 1), more: items.length - (limit - 1) };
}


function isAbsent(value: unknown): boolean {
  return value === undefined || value === null;
}

/**
 * The list `listKey` inside the level's record `recordKey`: [] while either is absent, null
 * while either has a shape the page cannot edit (that value is kept as it is).
 */
export function recordList<T = PlainObject>(level: PlainObject, recordKey: string, listKey: string): T[] | null {
  const record = level[recordKey];
  if (isAbsent(record)) return [];
  if (!isRecord(record)) return null;
  const list = record[listKey];
  if (isAbsent(list)) return [];
  return Array.isArray(list) ? (list as T[]) : null;
}

/**
 * Takes the first occurrence of exactly this record out of the list `listKey` of the level's
 * record `recordKey`, writing the list anew without it: one write to the document, where
 * removing in place would move every later record, each move a write of its own. Answers
 * whether the record was there.
 */
export function removeFromList(level: PlainObject, recordKey: string, listKey: string, record: unknown): boolean {
  const list = recordList(level, recordKey, listKey);
  if (!list) return false;
  const plain = plainOf(list);
  const index = plain.indexOf(plainOf(record) as PlainObject);
  if (index < 0) return false;
  (level[recordKey] as PlainObject)[listKey] = madeOfPlainData(plain.filter((_, at) => at !== index));
  return true;
}

/** The same list, for adding to it: an absent record becomes `created()`, an absent list []. */
export function listToFill(level: PlainObject, recordKey: string, listKey: string, created: () => PlainObject): unknown[] | null {
  if (recordList(level, recordKey, listKey) === null) return null;
  if (isAbsent(level[recordKey])) level[recordKey] = created();
  const record = level[recordKey] as PlainObject;
  if (isAbsent(record[listKey])) record[listKey] = [];
  return record[listKey] as unknown[];
}
