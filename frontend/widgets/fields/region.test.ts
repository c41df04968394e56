import { describe, expect, it } from 'vitest';
import { isValidRegion, nextShownRegion, normalizeRegion, regionHasCell, spanRegion } from './region';

const shown = { x: 6, y: 1, z: 9, w: 5 };

describe('region rules', () => {
  it.each([
    [{ x: 1, y: 1, z: 1, w: 1 }, true],
    [{ x: 0, y: 1, z: 1, w: 1 }, false],
    [{ x: '1', y: 1, z: 1, w: 1 }, false],
    [{ x: 1, y: 1, z: 1 }, false],
    [null, false],
  ])('isValidRegion(%j)', (value, expected) => {
    expect(isValidRegion(value)).toBe(expected);
  });

  it.each([
    [spanRegion([8, 4], [6, 2]), { x: 6, y: 2, z: 8, w: 4 }],
    [{ x: 1, y: 5, z: 3, w: 2 }, { x: 1, y: 2, z: 3, w: 5 }],
  ])('normalizeRegion(%j)', (region, expected) => {
    expect(normalizeRegion(region)).toEqual(expected);
  });

  it.each([
    [6, 2, true],
    [8, 4, true],
    [5, 3, false],
    [7, 5, false],
  ])('the drawn span (8,4)→(6,2) holds (%i, %i): %s', (column, row, expected) => {
    expect(regionHasCell(spanRegion([8, 4], [6, 2]), column, row)).toBe(expected);
  });

  it.each([
    ['a valid value that differs', { x: 1, y: 2, z: 3, w: 4 }, shown, { x: 1, y: 2, z: 3, w: 4 }],
    ['a valid value already shown', { ...shown }, shown, null],
    ['all zero shows the default, already shown', { x: 0, y: 0, z: 0, w: 0 }, shown, null],
    ['missing shows the default', undefined, { x: 2, y: 2, z: 2, w: 2 }, { x: 2, y: 2, z: 2, w: 2 }],
    ['missing without a default', null, null, { x: 1, y: 1, z: 1, w: 1 }],
    ['partly zero keeps the shown one', { x: 0, y: 1, z: 2, w: 2 }, shown, null],
  ])('nextShownRegion: %s', (_case, modelValue, defaultValue, expected) => {
    expect(nextShownRegion(shown, modelValue, defaultValue)).toEqual(expected);
  });
});
