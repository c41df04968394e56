import { afterEach, describe, expect, it } from 'vitest';
import { levelDateIndex, levelDateText, todayKey } from './levelDates';

const originalZone = process.env.TZ;
afterEach(() => {
  if (originalZone === undefined) delete process.env.TZ;
  else process.env.TZ = originalZone;
});

// Zones either side of UTC, with half-hour and day-line offsets.
const ZONES = ['UTC', 'America/Los_Angeles', 'Pacific/Kiritimati', 'Asia/Kolkata', 'Pacific/Pago_Pago', 'Asia/Shanghai'];

/** Runs in `zone`; the offset proves the zone took effect, so a local-date reading would show. */
function inZone(zone: string): void {
  process.env.TZ = zone;
  expect(new Date('2024-03-07T12:00:00Z').getTimezoneOffset() !== 0).toBe(zone !== 'UTC');
}

describe('todayKey', () => {
  it.each([
    [{ '2024-03-07': ['1'], '2024-03-09': ['2'], '2024-03-08': ['3'] }, '2024-03-09'],
    // The latest listed date is today even far from the clock, either way.
    [{ '2099-01-01': ['1'], '2024-03-09': ['2'] }, '2099-01-01'],
    [{ '1999-12-31': ['1'] }, '1999-12-31'],
    // Keys that are no dates name no day.
    [{ latest: ['1'], '2024-3-10': ['2'], '2024-03-01': ['3'] }, '2024-03-01'],
  ])('of %j is %s', (map, key) => {
    expect(todayKey(map, new Date('2025-06-01T00:00:00Z'))).toBe(key);
  });

  it.each(ZONES)('without listed dates is the UTC date, in %s', (zone) => {
    inZone(zone);
    expect(todayKey({}, new Date('2024-03-07T23:30:00Z'))).toBe('2024-03-07');
    expect(todayKey({}, new Date('2024-03-08T00:30:00Z'))).toBe('2024-03-08');
    expect(todayKey({ note: 'x' }, new Date('2024-12-31T23:59:59.999Z'))).toBe('2024-12-31');
  });
});

describe('levelDateText', () => {
  const map = { '2024-03-07': ['12', 5], '2024-01-31': ['12', '7'], '2024-12-01': '7', 'x-03-01': ['8'] };

  it.each([
    [{ id: 12, isToday: true }, '今天'],
    // The first date in the answer's order, not the latest.
    [{ id: 12 }, '03/07'],
    [{ id: '12' }, '03/07'],
    [{ id: 7 }, '01/31'],
    // Matches texts only: the number 5 in a list dates no card.
    [{ id: 5 }, '--/--'],
    [{ id: 8 }, '--/--'],
    [{ id: 99 }, '--/--'],
    [{ id: null }, '--/--'],
    [{ id: { toString: () => '12' } }, '--/--'],
  ])('of %j is %s', (card, text) => {
    expect(levelDateText(card, levelDateIndex(map))).toBe(text);
  });

  it.each(ZONES)('reads the month and day of the key itself, in %s', (zone) => {
    inZone(zone);
    expect(levelDateText({ id: 1 }, levelDateIndex({ '2024-01-01': ['1'] }))).toBe('01/01');
    expect(levelDateText({ id: 1 }, levelDateIndex({ '2024-12-31': ['1'] }))).toBe('12/31');
    expect(levelDateText({ id: 1 }, levelDateIndex({ '2024-03-07': ['1'] }))).toBe('03/07');
  });
});

/** A list whose element reads are counted, as a long answer of the service. */
function countedList(length: number): { list: string[]; reads: () => number } {
  let reads = 0;
  const list = new Proxy(
    Array.from({ length }, (_, i) => String(i)),
    {
      get(target, key, receiver) {
        if (typeof key === 'string' && /^\d+$/.test(key)) reads++;
        return Reflect.get(target, key, receiver) as unknown;
      },
    },
  );
  return { list, reads: () => reads };
}

describe('dating a long list', () => {
  it.each([1000, 4000])('reads each date’s list once for %d cards', (count) => {
    const { list, reads } = countedList(count);
    const index = levelDateIndex({ '2024-03-06': list, '2024-03-07': ['x'] });
    for (let id = 0; id < count; id++) expect(levelDateText({ id }, index)).toBe('03/06');
    expect(reads()).toBe(count);
  });
});
