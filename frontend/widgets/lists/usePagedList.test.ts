// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { ref } from 'vue';
import { usePagedList } from './usePagedList';

const numbers = (count: number) => Array.from({ length: count }, (_, index) => index);

describe('usePagedList', () => {
  it.each([
    [0, 1, 1, [], false],
    [3, 1, 1, [0, 1, 2], false],
    [7, 2, 2, [3, 4, 5], true],
    [7, 9, 3, [6], true],
    [7, 0, 1, [0, 1, 2], true],
  ])('%i entries, page %i asked: page %i shows %j', (count, asked, page, shown, paged) => {
    const pages = usePagedList(() => numbers(count), 3);
    pages.page.value = asked;
    expect(pages.page.value).toBe(page);
    expect(pages.shown.value).toEqual(shown);
    expect(pages.paged.value).toBe(paged);
  });

  it('stays on the last page as the list grows once shown there, and within range as it shrinks', () => {
    const list = ref(numbers(4));
    const pages = usePagedList(() => list.value, 3);
    pages.showLast();
    expect(pages.page.value).toBe(2);
    list.value = numbers(7);
    expect(pages.page.value).toBe(3);
    expect(pages.start.value).toBe(6);
    list.value = numbers(2);
    expect(pages.shown.value).toEqual([0, 1]);
  });
});
