// The days of the daily levels. The service lists, per date written YYYY-MM-DD, the levels of
// that day. Dates are read from the keys' own digits, never through the clock or a time zone:
// the day the service names is the day shown, wherever the user is.

/** `LevelDateMap` of the list answer: date to the ids of that day's levels. */
export type LevelDateMap = Record<string, unknown>;

const DATE_KEY = /^(\d{4})-(\d{2})-(\d{2})$/;

/** The map's keys that are dates; any other key names no day. */
function dateKeys(map: LevelDateMap): string[] {
  return Object.keys(map).filter((key) => DATE_KEY.test(key));
}

/**
 * Today's date key: the latest date that the map lists, even when it lies in the past or the
 * future of the clock; the current date in UTC when the map lists none.
 */
export function todayKey(map: LevelDateMap, now: Date): string {
  const keys = dateKeys(map);
  // YYYY-MM-DD texts sort as their dates do.
  if (keys.length > 0) return keys.reduce((latest, key) => (key > latest ? key : latest));
  return now.toISOString().slice(0, 10);
}

/** The ids listed under one date; none when the date is absent or its value is not a list. */
export function levelsOfDate(map: LevelDateMap, key: string): unknown[] {
  const levels = map[key];
  return Array.isArray(levels) ? levels : [];
}

/** What a card needs to be dated. */
export interface DatedCard {
  id: unknown;
  isToday?: boolean;
}

/** Each id listed as text to the MM/DD of the first date (in the map's order) that lists it. */
export type LevelDateIndex = ReadonlyMap<string, string>;

/** Reads the map once, so that dating every card of a long list stays linear. */
export function levelDateIndex(map: LevelDateMap): LevelDateIndex {
  const index = new Map<string, string>();
  for (const key of dateKeys(map)) {
    const [, , month, day] = DATE_KEY.exec(key)!;
    for (const id of levelsOfDate(map, key)) {
      if (typeof id === 'string' && !index.has(id)) index.set(id, `${month}/${day}`);
    }
  }
  return index;
}

/** The date chip of a card: "今天" for one of today's levels, else the first date listing its id, else "--/--". */
export function levelDateText(card: DatedCard, index: LevelDateIndex): string {
  if (card.isToday === true) return '今天';
  if (typeof card.id !== 'number' && typeof card.id !== 'string') return '--/--';
  return index.get(String(card.id)) ?? '--/--';
}
