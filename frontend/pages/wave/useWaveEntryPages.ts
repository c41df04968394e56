// One page of a wave's long list (spawns, pool, events) at a time: another wave starts on its
// first page, and when the list grows (an entry added or pasted at its end) its last page shows.
import { watch } from 'vue';
import { usePagedList, type PagedList } from '../../widgets/lists/usePagedList';

export function useWaveEntryPages<T>(owner: () => unknown, entries: () => readonly T[]): PagedList<T> {
  const pages = usePagedList(entries);
  watch([owner, () => entries().length], ([wave, length], [waveBefore, lengthBefore]) => {
    if (wave !== waveBefore) pages.page.value = 1;
    else if (length > lengthBefore) pages.showLast();
  });
  return pages;
}
