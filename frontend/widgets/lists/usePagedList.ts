import { computed, type ComputedRef, type WritableComputedRef } from 'vue';
import { showingRef } from '../lifecycle/showingState';

/** Entries shown at once: a list of tens of thousands mounts one page of views, not all. */
export const PAGE_SIZE = 50;

export interface PagedList<T> {
  /** The page shown, from 1; always within the list's pages. */
  page: WritableComputedRef<number>;
  /** The first shown entry's position in the whole list. */
  start: ComputedRef<number>;
  shown: ComputedRef<readonly T[]>;
  /** Whether the list needs more than one page. */
  paged: ComputedRef<boolean>;
  total: ComputedRef<number>;
  /** Shows the last page, also once the list has grown. */
  showLast: () => void;
  pageSize: number;
}

/** One page of a long list, starting on the first, also on every showing of its page. */
export function usePagedList<T>(entries: () => readonly T[], pageSize = PAGE_SIZE): PagedList<T> {
  const wanted = showingRef(() => 1);
  const total = computed(() => entries().length);
  const pageCount = computed(() => Math.max(1, Math.ceil(total.value / pageSize)));
  const page = computed({
    get: () => Math.max(1, Math.min(wanted.value, pageCount.value)),
    set: (value: number) => (wanted.value = value),
  });
  const start = computed(() => (page.value - 1) * pageSize);
  // Only the shown part is read, so a page of a long reactive list costs its own length.
  const shown = computed(() => entries().slice(start.value, start.value + pageSize));

  return {
    page,
    start,
    shown,
    paged: computed(() => total.value > pageSize),
    total,
    showLast: () => (wanted.value = Number.POSITIVE_INFINITY),
    pageSize,
  };
}
