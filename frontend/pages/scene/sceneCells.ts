// Which records stand in which lawn cell. A record stands at its `GridPos` [column, row]; one
// without a position, or outside the lawn, is not shown and stays in its list untouched.
import { plainOf } from '../../document/observedData';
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

/**
 * Where the records of every occupied cell stand in the list, keyed by `cellKey`: each cell's
 * positions in list order, or in the order `order` gives their records.
 */
export function positionsByCell(items: readonly unknown[], order?: ItemOrder): Map<string, number[]> {
  const cells = new Map<string, number[]>();
  items.forEach((item, position) => {
    const cell = cellOf(item);
    if (!cell) return;
    const key = cellKey(...cell);
    const list = cells.get(key);
    if (list) list.push(position);
    else cells.set(key, [position]);
  });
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
  if (!isPlainObject(record)) return null;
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
  (level[recordKey] as PlainObject)[listKey] = plain.filter((_, at) => at !== index);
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
