// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { cellNumbers, lawnRows, lawnSize, mapInfo, type GridSize, type MapInfo } from './mapSize';

const options = {
  map: [
    { value: 'Frontlawn', label: '前院', size: '9x5' },
    { value: 'Roof', label: '屋顶', size: '8x6' },
    { value: 'Fraction', size: '7.8x4.2' },
    { value: 'NoSize' },
    { value: 'NullSize', size: null },
    { value: 'Upper', size: '9X5' },
    { value: 'Words', size: 'wide' },
    { value: 'Zero', size: '0x0' },
    { value: 'Negative', size: '-3x-2' },
    { value: 'ColsOnly', size: '10' },
    { value: 'Number', size: 95 },
    { value: 'Extra', size: '6x3x2' },
  ],
};
const previous: GridSize = { cols: 4, rows: 3 };
const previousInfo: MapInfo = { label: '旧', value: 'Old', cols: 4, rows: 3 };

// map, the grids' lawn (kept: previous), the wave rows, the find dialog's columns and rows
describe('map size', () => {
  it.each<[unknown, GridSize | 'kept', number, [number, number] | 'kept']>([
    ['Roof', { cols: 8, rows: 6 }, 6, [8, 6]],
    ['', { cols: 9, rows: 5 }, 5, [9, 5]],
    [undefined, { cols: 9, rows: 5 }, 5, [9, 5]],
    [42, { cols: 9, rows: 5 }, 5, [9, 5]],
    ['Fraction', { cols: 7, rows: 4 }, 4, [7, 4]],
    ['NoSize', 'kept', 5, [0, 0]],
    ['NullSize', 'kept', 5, [0, 0]],
    ['Upper', { cols: 9, rows: 5 }, 5, [0, 0]],
    ['Words', { cols: 9, rows: 5 }, 5, [0, 0]],
    ['Zero', { cols: 9, rows: 5 }, 5, [0, 0]],
    ['Negative', { cols: 9, rows: 5 }, 5, [0, 0]],
    ['ColsOnly', { cols: 10, rows: 5 }, 5, [10, 0]],
    ['Number', { cols: 9, rows: 5 }, 5, [0, 0]],
    ['Extra', { cols: 6, rows: 3 }, 3, [6, 3]],
    ['Unknown', 'kept', 5, 'kept'],
  ])('Map %j', (map, lawn, rows, find) => {
    expect(lawnSize(options, map, previous)).toEqual(lawn === 'kept' ? previous : lawn);
    expect(lawnRows(options, map)).toBe(rows);
    const info = mapInfo(options, map, previousInfo);
    expect([info.cols, info.rows]).toEqual(find === 'kept' ? [4, 3] : find);
  });

  it.each([
    ['no options', null],
    ['no map list', {}],
    ['a map list that is no list', { map: 'import:maps' }],
  ])('with %s every variant falls back', (_case, given) => {
    expect(lawnSize(given, 'Roof')).toEqual({ cols: 9, rows: 5 });
    expect(lawnSize(given, 'Roof', previous)).toEqual(previous);
    expect(lawnRows(given, 'Roof')).toBe(5);
    expect(mapInfo(given, 'Roof').rows).toBe(5);
  });

  it('names the map for the find dialog, by its value when it has no label', () => {
    expect(mapInfo(options, 'Roof')).toEqual({ label: '屋顶', value: 'Roof', cols: 8, rows: 6 });
    expect(mapInfo(options, 'Zero')).toMatchObject({ label: 'Zero', value: 'Zero' });
  });

  it.each([
    [3, [1, 2, 3]],
    [0, []],
    [-2, []],
  ])('cellNumbers(%i)', (count, expected) => {
    expect(cellNumbers(count)).toEqual(expected);
  });
});
