import { shallowRef, watch, type WatchHandle } from 'vue';
import { documentRevision } from '../../document/documentRevision';
import { whileShown } from '../../widgets/lifecycle/whileShown';
import { filePreview, keptPreview, type FilePreview } from './filePreview';
import { previewLines } from './previewLines';

const NOTHING_YET: FilePreview = { fileForm: {}, lines: previewLines({}) };

/**
 * The open document in its file form, as saving would write it, and the lines shown of it: the
 * kept preview at once when the document has not changed since, else converted when the page
 * is shown and again at any write or replacement of the document while it is shown. A hidden
 * page converts nothing: edits elsewhere would each convert the whole level. Conversions may
 * overlap and finish out of order: only the latest one may set the preview, so an older, slower
 * one never overwrites a newer result.
 */
export function useJsonPreview() {
  const preview = shallowRef<FilePreview>(keptPreview() ?? NOTHING_YET);
  let refreshes = 0;

  async function refresh(): Promise<void> {
    const refresh = ++refreshes;
    try {
      const converted = await filePreview();
      if (refresh === refreshes) preview.value = converted;
    } catch (error) {
      console.error('刷新JSON预览失败:', error);
    }
  }

  let following: WatchHandle | undefined;
  whileShown(
    () => (following = watch(documentRevision, refresh, { immediate: true })),
    () => following?.stop(),
  );
  return preview;
}
