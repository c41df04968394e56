// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { stripMoves, toggledCollapse, visibleLines, visiblePositions } from './waveStrip';

describe('visiblePositions', () => {
  it.each([
    ['collapsed, first row', 40, 3, true, 0, 15],
    ['collapsed, last row holds the rest', 40, 35, true, 32, 39],
    ['expanded shows every wave', 40, 35, false, 0, 39],
  ])('%s', (_case, count, current, collapsed, first, last) => {
    const shown = visiblePositions(count, current, collapsed);
    expect([shown[0], shown[shown.length - 1], shown.length]).toEqual([first, last, last - first + 1]);
  });

  it('shows nothing for an empty list', () => {
    expect(visiblePositions(0, 0, true)).toEqual([]);
  });
});

describe('stripMoves', () => {
  it.each([
    ['40 waves, wave 35: up to wave 19', 40, 34, { previousWave: 33, nextWave: 35, previousRow: 18, nextRow: null }],
    ['20 waves, wave 3: down to wave 19', 20, 2, { previousWave: 1, nextWave: 3, previousRow: null, nextRow: 18 }],
    ['17 waves, wave 3: down to the last wave', 17, 2, { previousWave: 1, nextWave: 3, previousRow: null, nextRow: 16 }],
    ['one wave: nowhere to go', 1, 0, { previousWave: null, nextWave: null, previousRow: null, nextRow: null }],
    ['no wave: every button disabled', 0, 0, { previousWave: null, nextWave: null, previousRow: null, nextRow: null }],
  ])('%s', (_case, count, current, moves) => {
    expect(stripMoves(count, current)).toEqual(moves);
  });
});

describe('toggledCollapse', () => {
  it.each([
    [16, true, true],
    [17, true, false],
    [17, false, true],
    [3, false, true],
  ])('%i waves, collapsed %j → %j', (count, collapsed, next) => {
    expect(toggledCollapse(count, collapsed)).toBe(next);
  });
});

describe('visibleLines', () => {
  it.each([
    ['the top', 0, 294, 125, { first: 0, last: 8 }],
    ['scrolled to line 50', 50 * 42, 294, 125, { first: 49, last: 58 }],
    ['the bottom', 118 * 42, 294, 125, { first: 117, last: 125 }],
    ['a short strip', 0, 294, 2, { first: 0, last: 2 }],
    ['no line', 0, 294, 0, { first: 0, last: 0 }],
  ])('%s', (_case, scrollTop, height, lines, range) => {
    expect(visibleLines(scrollTop, height, lines)).toEqual(range);
  });
});
