/** An item of Element Plus's pager: a page number, or the jump back or on by several pages. */
export type PagerItem = number | 'back' | 'on';

/** Pages the pager shows at most, its default: the first, the last and five around the current one. */
export const PAGER_COUNT = 7;

const range = (from: number, to: number) => Array.from({ length: Math.max(0, to - from + 1) }, (_, at) => from + at);

/** The numbers between the first and the last page, by Element Plus's rules. */
function middlePages(page: number, pageCount: number, back: boolean, on: boolean, pagerCount: number): number[] {
  if (back && !on) return range(pageCount - (pagerCount - 2), pageCount - 1);
  if (!back && on) return range(2, pagerCount - 1);
  if (back && on) {
    const offset = Math.floor(pagerCount / 2) - 1;
    return range(page - offset, page + offset);
  }
  return range(2, pageCount - 1);
}

/** The items the pager shows, in order, on `page` of `pageCount`. */
export function pagerItems(page: number, pageCount: number, pagerCount = PAGER_COUNT): PagerItem[] {
  const half = (pagerCount - 1) / 2;
  const back = pageCount > pagerCount && page > pagerCount - half;
  const on = pageCount > pagerCount && page < pageCount - half;
  return [
    1,
    ...(back ? (['back'] as const) : []),
    ...middlePages(page, pageCount, back, on, pagerCount),
    ...(on ? (['on'] as const) : []),
    ...(pageCount > 1 ? [pageCount] : []),
  ];
}
