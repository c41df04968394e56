import { computed, watch } from 'vue';
import type { CardOptionGroup } from '../../../document/resourceTypes';
import { usePagedList } from '../../../widgets/lists/usePagedList';
import { previewLines } from './pastePreview';
import type { ZombieLookup } from './zombieLookup';

/** The lines of a paste preview, a page at a time; another paste starts again on the first page. */
export function usePastePreview<T>(
  groups: () => readonly CardOptionGroup[],
  entries: () => readonly unknown[],
  line: (lookup: ZombieLookup, entry: unknown) => T,
) {
  const lines = computed(() => previewLines(groups(), entries(), line));
  const pages = usePagedList(() => lines.value);
  watch(lines, () => (pages.page.value = 1));
  return { lines, pages };
}
