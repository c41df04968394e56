import { ElMessage } from 'element-plus';
import { ref } from 'vue';
import { errorMessage } from '../../common/errorMessage';
import { open } from '../../host/dialog';
import { tidyFolder, tidySummary } from './folderTidy';

/** The folder tidy behind its button: one run at a time, its summary or its failure shown. */
export function useFolderTidy() {
  const busy = ref(false);

  async function batchTidyFolder(): Promise<void> {
    if (busy.value) return;
    busy.value = true;
    try {
      const folder = await open({ directory: true, multiple: false });
      if (typeof folder !== 'string') return;
      const counts = await tidyFolder(folder);
      const failed = counts.failed > 0;
      ElMessage({
        message: tidySummary(counts),
        type: failed ? 'warning' : 'success',
        duration: failed ? 6000 : 3000,
        showClose: true,
      });
    } catch (error) {
      console.error('批量字段排序整理失败:', error);
      ElMessage({ message: errorMessage(error) || '批量字段排序整理失败', type: 'error', duration: 6000, showClose: true });
    } finally {
      busy.value = false;
    }
  }

  return { busy, batchTidyFolder };
}
