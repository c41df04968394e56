import { describe, expect, it } from 'vitest';
import { pagerItems } from './pagerItems';

describe('pagerItems', () => {
  it.each([
    [1, 1, [1]],
    [1, 2, [1, 2]],
    [3, 7, [1, 2, 3, 4, 5, 6, 7]],
    [1, 21, [1, 2, 3, 4, 5, 6, 'on', 21]],
    [4, 21, [1, 2, 3, 4, 5, 6, 'on', 21]],
    [5, 21, [1, 'back', 3, 4, 5, 6, 7, 'on', 21]],
    [10, 21, [1, 'back', 8, 9, 10, 11, 12, 'on', 21]],
    [17, 21, [1, 'back', 15, 16, 17, 18, 19, 'on', 21]],
    [18, 21, [1, 'back', 16, 17, 18, 19, 20, 21]],
    [21, 21, [1, 'back', 16, 17, 18, 19, 20, 21]],
    [5, 8, [1, 'back', 3, 4, 5, 6, 7, 8]],
  ])('page %i of %i shows %j', (page, pageCount, items) => {
    expect(pagerItems(page, pageCount)).toEqual(items);
  });
});
