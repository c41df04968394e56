import { computed, shallowRef, watch } from 'vue';
import { contextManager } from '../../document/ContextManager';
import type { LevelFile } from '../../document/types';
import { previewLines } from './previewLines';

/**
 * The open document in its file form, as saving would write it: converted when the page is
 * shown, and again whenever the document is replaced (a file opened or imported, a snapshot
 * restored, a reset). While the page is shown nothing else edits the document, so it does not
 * watch the document's every value: on a large level, merely reading them all to watch them
 * took longer than the conversion. Conversions may overlap and finish out of order: only the
 * latest one may set the preview, so an older, slower one never overwrites a newer result.
 */
export function useJsonPreview() {
  const preview = shallowRef<LevelFile>({});
  let refreshes = 0;

  async function refresh(): Promise<void> {
    const refresh = ++refreshes;
    try {
      const fileForm = await contextManager.fetchData();
      if (refresh === refreshes) preview.value = fileForm;
    } catch (error) {
      console.error('刷新JSON预览失败:', error);
    }
  }

  watch(() => contextManager.context.data, refresh, { immediate: true });
  // What the page shows; the copies and the review work on the whole of `preview`.
  const lines = computed(() => previewLines(preview.value));
  return { preview, lines };
}
