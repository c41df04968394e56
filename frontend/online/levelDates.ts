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

/**
 * The date chip of a card: "今天" for one of today's levels, else MM/DD of the first date (in
 * the map's order) that lists the card's id as text, else "--/--".
 */
export function levelDateText(card: DatedCard, map: LevelDateMap): string {
  if (card.isToday === true) return '今天';
  if (typeof card.id !== 'number' && typeof card.id !== 'string') return '--/--';
  const id = String(card.id);
  for (const key of dateKeys(map)) {
    if (levelsOfDate(map, key).includes(id)) {
      const [, , month, day] = DATE_KEY.exec(key)!;
      return `${month}/${day}`;
    }
  }
  return '--/--';
}
