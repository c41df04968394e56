import { contextManager } from '../document/ContextManager';
import { fileManager } from '../document/FileManager';
import { showError } from '../common/feedback';
import { showMessage } from '../common/message';
import { isNotFoundError } from './recentFiles';

interface RecentFilesAccess {
  addRecentFile(path: unknown): Promise<void>;
  removeRecentFile(path: unknown): Promise<void>;
}

/** The desktop toolbar's open, open-recent, save and save-as actions with their messages. */
export function useFileActions(recent: RecentFilesAccess) {
  /**
   * Runs a file-manager step that answers the path it opened or wrote, which goes into the recent
   * files whatever the window shows by then; null means the user cancelled and shows nothing.
   */
  async function run(step: () => Promise<string | null>, success: string, failure: string) {
    try {
      const path = await step();
      if (path === null) return;
      await recent.addRecentFile(path);
      showMessage('success', success);
    } catch (error) {
      showError(failure, error);
    }
  }

  const openFile = () =>
    run(async () => ((await fileManager.openJsonFile()) ? contextManager.context.filePath : null), 'JSON文件加载成功', '打开文件失败');

  async function openRecentFile(path: string): Promise<void> {
    try {
      if (!(await fileManager.openJsonFileFromPath(path))) return;
      await recent.addRecentFile(path);
      showMessage('success', 'JSON文件加载成功');
    } catch (error) {
      if (isNotFoundError(error)) {
        await recent.removeRecentFile(path);
        return;
      }
      showError('打开文件失败', error, { log: '打开最近文件失败' });
    }
  }

  const saveFile = () =>
    run(
      async () => {
        const saved = await fileManager.saveCurrentFile();
        const { fileName, hasChanges } = contextManager.context;
        if (saved !== null) console.log('保存后状态更新:', { fileName, hasChanges });
        return saved;
      },
      '文件保存成功',
      '保存文件失败',
    );

  const saveFileAs = () => run(() => fileManager.saveAsNewFile(), '文件另存为成功', '另存为失败');

  return { openFile, openRecentFile, saveFile, saveFileAs };
}
