import { describe, expect, it } from 'vitest';
import { pagerItems } from './pagerItems';

describe('pagerItems', () => {
  it.each([
    [1, 1, false, false, []],
    [1, 2, false, false, []],
    [3, 7, false, false, [2, 3, 4, 5, 6]],
    [1, 21, false, true, [2, 3, 4, 5, 6]],
    [4, 21, false, true, [2, 3, 4, 5, 6]],
    [5, 21, true, true, [3, 4, 5, 6, 7]],
    [10, 21, true, true, [8, 9, 10, 11, 12]],
    [17, 21, true, true, [15, 16, 17, 18, 19]],
    [18, 21, true, false, [16, 17, 18, 19, 20]],
    [21, 21, true, false, [16, 17, 18, 19, 20]],
    [5, 8, true, false, [3, 4, 5, 6, 7]],
  ])('page %i of %i: jump back %s, jump on %s, between %j', (page, pageCount, prevMore, nextMore, middle) => {
    expect(pagerItems(page, pageCount)).toEqual({ prevMore, nextMore, middle });
  });
});
