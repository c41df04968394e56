import { describe, expect, it } from 'vitest';
import { mapInfoOf, rowChoices } from './mapRows';

const MAPS = [
  { value: 'Frontlawn', label: '前院（白天）', size: '9x5' },
  { value: 'Pool', label: '泳池', size: '9x6' },
  { value: 'Odd', label: '怪', size: '9xX' },
];

describe('mapInfoOf', () => {
  it.each([
    ['the level map', 'Pool', { name: '泳池', value: 'Pool', cols: 9, rows: 6 }],
    ['no map is the front lawn', '', { name: '前院（白天）', value: 'Frontlawn', cols: 9, rows: 5 }],
    ['an unknown map', 'Roof', undefined],
    ['a row part that is no number', 'Odd', { name: '怪', value: 'Odd', cols: 9, rows: NaN }],
  ])('%s', (_case, map, info) => {
    expect(mapInfoOf(MAPS, map)).toEqual(info);
  });

  it('no list', () => {
    expect(mapInfoOf(undefined, 'Pool')).toBeUndefined();
  });
});

describe('rowChoices', () => {
  it.each([
    [5, ['不更改', '随机行', '第1行', '第2行', '第3行', '第4行', '第5行']],
    [NaN, ['不更改', '随机行']],
    [0, ['不更改', '随机行']],
  ])('%d rows', (rows, labels) => {
    const choices = rowChoices(rows);
    expect(choices.map((choice) => choice.label)).toEqual(labels);
    expect(choices.slice(0, 3).map((choice) => choice.value)).toEqual(['', -1, 1].slice(0, choices.length));
  });
});
