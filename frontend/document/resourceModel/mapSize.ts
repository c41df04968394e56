// The lawn of a level's map: the options list `map` gives each map a `size` such as "9x5"
// (columns, a lower-case x, rows). Option files are hand-written, so every part is read
// defensively: a part that is missing, not a number, zero or negative is no size at all.
import { isRecord, type PlainObject } from '../plainData';
import type { OptionsData } from '../resourceTypes';

export interface GridSize {
  cols: number;
  rows: number;
}

/** What the find dialog shows of a map: its names and its lawn, rows 0 when not known. */
export interface MapInfo extends GridSize {
  label: string;
  value: string;
}

/** The lawn a map without a usable size is drawn with. */
export const FALLBACK_GRID: Readonly<GridSize> = Object.freeze({ cols: 9, rows: 5 });
/** The find dialog's map information before any map was looked up. */
export const FALLBACK_MAP_INFO: Readonly<MapInfo> = Object.freeze({ label: '', value: '', cols: 0, rows: 5 });
/** The map an empty or missing `Map` of the document stands for. */
export const DEFAULT_MAP = 'Frontlawn';

/** The map a document's `Map` names. */
export function mapNameOf(map: unknown): string {
  return typeof map === 'string' && map !== '' ? map : DEFAULT_MAP;
}

/** The entry of the options list `map` for a document's `Map`, or undefined. */
export function mapEntryOf(options: OptionsData | null | undefined, map: unknown): PlainObject | undefined {
  const name = mapNameOf(map);
  const maps = options?.map;
  if (!Array.isArray(maps)) return undefined;
  return maps.find((entry): entry is PlainObject => isRecord(entry) && entry.value === name);
}

/** A whole count above 0 (a fraction is floored), or null. */
function countOf(part: string | undefined): number | null {
  const count = part === undefined || part.trim() === '' ? NaN : Math.floor(Number(part));
  return Number.isFinite(count) && count > 0 ? count : null;
}

/** The column and row counts of a `size`, each null when unusable; both null for no text. */
export function sizeParts(size: unknown): { cols: number | null; rows: number | null } {
  if (typeof size !== 'string') return { cols: null, rows: null };
  const [cols, rows] = size.split('x');
  return { cols: countOf(cols), rows: countOf(rows) };
}

/**
 * The lawn of the document's map, for the grids that draw it. While the entry or its `size` is
 * missing the grid keeps `previous`; an unusable part falls back to 9 columns or 5 rows.
 */
export function lawnSize(options: OptionsData | null | undefined, map: unknown, previous: GridSize = FALLBACK_GRID): GridSize {
  const entry = mapEntryOf(options, map);
  if (entry?.size === undefined || entry.size === null) return { ...previous };
  const { cols, rows } = sizeParts(entry.size);
  return { cols: cols ?? FALLBACK_GRID.cols, rows: rows ?? FALLBACK_GRID.rows };
}

/** The row count of the document's map, for the wave rows; 5 whenever it is not known. */
export function lawnRows(options: OptionsData | null | undefined, map: unknown): number {
  return sizeParts(mapEntryOf(options, map)?.size).rows ?? FALLBACK_GRID.rows;
}

/** The numbers 1 … n of a lawn's n columns or rows. */
export function cellNumbers(count: number): number[] {
  return Array.from({ length: Math.max(0, count) }, (_, index) => index + 1);
}

/**
 * The map information of the find dialog: without a matching entry the previous information
 * stays; a size without a usable row count gives no rows to choose.
 */
export function mapInfo(options: OptionsData | null | undefined, map: unknown, previous: MapInfo = FALLBACK_MAP_INFO): MapInfo {
  const entry = mapEntryOf(options, map);
  if (!entry) return { ...previous };
  const { cols, rows } = sizeParts(entry.size);
  const value = String(entry.value);
  return { label: typeof entry.label === 'string' ? entry.label : value, value, cols: cols ?? 0, rows: rows ?? 0 };
}
