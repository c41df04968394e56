/** The page numbers Element Plus's pager shows besides the first and the last, and its two jumps. */
export interface PagerItems {
  prevMore: boolean;
  nextMore: boolean;
  /** The numbered pages between the first and the last. */
  middle: number[];
}

/** Pages the pager shows at most, its default: the first, the last and five around the current one. */
export const PAGER_COUNT = 7;

/** What the pager shows on `page` of `pageCount`, by Element Plus's rules. */
export function pagerItems(page: number, pageCount: number, pagerCount = PAGER_COUNT): PagerItems {
  const half = (pagerCount - 1) / 2;
  const prevMore = pageCount > pagerCount && page > pagerCount - half;
  const nextMore = pageCount > pagerCount && page < pageCount - half;
  const range = (from: number, to: number) => Array.from({ length: Math.max(0, to - from + 1) }, (_, at) => from + at);
  if (prevMore && !nextMore) return { prevMore, nextMore, middle: range(pageCount - (pagerCount - 2), pageCount - 1) };
  if (!prevMore && nextMore) return { prevMore, nextMore, middle: range(2, pagerCount - 1) };
  if (prevMore && nextMore) {
    const offset = Math.floor(pagerCount / 2) - 1;
    return { prevMore, nextMore, middle: range(page - offset, page + offset) };
  }
  return { prevMore, nextMore, middle: range(2, pageCount - 1) };
}
