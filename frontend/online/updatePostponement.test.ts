import { afterEach, describe, expect, it } from 'vitest';
import { isUpdatePostponed, postponedUntil } from './updatePostponement';

const now = new Date('2026-03-10T12:00:00.000Z');

describe('isUpdatePostponed', () => {
  it.each([
    ['a minute ahead', { skipUpdateUntil: '2026-03-10T12:01:00.000Z' }, true],
    ['the current instant', { skipUpdateUntil: '2026-03-10T12:00:00.000Z' }, false],
    ['in the past', { skipUpdateUntil: '2026-03-09T12:00:00.000Z' }, false],
    ['empty', { skipUpdateUntil: '' }, false],
    ['not a date', { skipUpdateUntil: 'tomorrow' }, false],
    ['absent', {}, false],
    ['no configuration', null, false],
    ['a list', ['2027-01-01T00:00:00.000Z'], false],
  ])('%s', (_, config, expected) => {
    expect(isUpdatePostponed(config, now)).toBe(expected);
  });
});

describe('postponedUntil', () => {
  const zone = process.env.TZ;
  afterEach(() => {
    process.env.TZ = zone;
  });

  it.each([
    // Same local time of day on the next calendar day, written in UTC.
    ['UTC', '2026-03-10T12:00:00.000Z', '2026-03-11T12:00:00.000Z'],
    ['Asia/Shanghai', '2026-12-31T15:30:00.000Z', '2027-01-01T15:30:00.000Z'],
    // 23:30 on 31 December in New York rolls into the next year.
    ['America/New_York', '2027-01-01T04:30:00.000Z', '2027-01-02T04:30:00.000Z'],
    // Across the start of daylight-saving time the step is 23 hours.
    ['America/New_York', '2026-03-07T15:00:00.000Z', '2026-03-08T14:00:00.000Z'],
    // Across its end, 25 hours.
    ['Europe/Berlin', '2026-10-24T10:00:00.000Z', '2026-10-25T11:00:00.000Z'],
  ])('in %s from %s', (timeZone, from, expected) => {
    process.env.TZ = timeZone;
    expect(postponedUntil(new Date(from))).toBe(expected);
  });
});
