import { saveUserConfig } from '../document/FileManager';
import { ref } from 'vue';
import {
  normalizeRecentFiles,
  recentFilesNeedRewrite,
  sameRecentFiles,
  withRecentFile,
  withoutRecentFile,
} from './recentFiles';
import { readUserConfigForUpdate, updateUserConfig } from '../document/updateUserConfig';

/** The desktop layout's recent-files list, kept under `recentFiles` in the user configuration. */
export function useRecentFiles() {
  const recentFileList = ref<string[]>([]);

  /** `stored`: the host's answer, when start-up already asked for it. */
  async function loadRecentFiles(stored?: Promise<unknown>): Promise<void> {
    try {
      const config = await readUserConfigForUpdate(stored);
      const normalized = normalizeRecentFiles(config.recentFiles);
      // An equal list left in place draws nothing again before the layout is ready.
      if (!sameRecentFiles(recentFileList.value, normalized)) recentFileList.value = normalized;
      if (recentFilesNeedRewrite(config.recentFiles, normalized)) {
        config.recentFiles = normalized;
        await saveUserConfig(config);
      }
    } catch (error) {
      console.error('加载最近文件列表失败:', error);
    }
  }

  async function saveRecentFiles(): Promise<void> {
    try {
      await updateUserConfig((config) => {
        config.recentFiles = normalizeRecentFiles(recentFileList.value);
      });
    } catch (error) {
      console.error('保存最近文件列表失败:', error);
    }
  }

  async function addRecentFile(path: unknown): Promise<void> {
    if (typeof path !== 'string' || path === '') return;
    recentFileList.value = withRecentFile(recentFileList.value, path);
    await saveRecentFiles();
  }

  async function removeRecentFile(path: unknown): Promise<void> {
    if (typeof path !== 'string' || path === '') return;
    const shorter = withoutRecentFile(recentFileList.value, path);
    if (shorter.length === recentFileList.value.length) return;
    recentFileList.value = shorter;
    await saveRecentFiles();
  }

  return { recentFileList, loadRecentFiles, addRecentFile, removeRecentFile };
}
