// The map information behind the row choices of the batch form.
import type { OptionEntry } from '../../../document/resourceTypes';
import { asText } from '../../../widgets/entrySummary';
import type { Choice } from './spawnSearch';

export interface MapInfo {
  name: string;
  value: string;
  cols: number;
  rows: number;
}

export const INITIAL_MAP_INFO: MapInfo = { name: '前院', value: 'Frontlawn', cols: 9, rows: 5 };

/** The entry of the map list for the level's map ("Frontlawn" when none), or none. */
export function mapInfoOf(mapList: unknown, map: unknown): MapInfo | undefined {
  const wanted = typeof map === 'string' && map !== '' ? map : 'Frontlawn';
  const entry = Array.isArray(mapList)
    ? (mapList as OptionEntry[]).find((item) => typeof item === 'object' && item !== null && item.value === wanted)
    : undefined;
  if (!entry) return undefined;
  const [cols, rows] = asText(entry.size ?? '').split('x');
  return { name: asText(entry.label ?? ''), value: wanted, cols: Number(cols), rows: Number(rows) };
}

/** "不更改", "随机行", then one choice per row; a row count that is not a number gives no rows. */
export function rowChoices(rows: number): Choice<number | ''>[] {
  const count = Number.isFinite(rows) && rows > 0 ? Math.floor(rows) : 0;
  return [
    { label: '不更改', value: '' },
    { label: '随机行', value: -1 },
    ...Array.from({ length: count }, (_, i) => ({ label: `第${i + 1}行`, value: i + 1 })),
  ];
}
