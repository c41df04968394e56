import { ElMessage } from 'element-plus';
import { contextManager } from '../document/ContextManager';
import { fileManager } from '../document/FileManager';
import { errorMessage } from './errorText';
import { isNotFoundError } from './recentFiles';

interface RecentFilesAccess {
  addRecentFile(path: unknown): Promise<void>;
  removeRecentFile(path: unknown): Promise<void>;
}

function reportFailure(log: string, shown: string, error: unknown): void {
  console.error(log, error);
  ElMessage.error(`${shown}: ${errorMessage(error)}`);
}

/** The desktop toolbar's open, open-recent, save and save-as actions with their messages. */
export function useFileActions(recent: RecentFilesAccess) {
  async function openFile(): Promise<void> {
    try {
      if (!(await fileManager.openJsonFile())) return;
      await recent.addRecentFile(contextManager.context.filePath);
      ElMessage.success('JSON文件加载成功');
    } catch (error) {
      reportFailure('打开文件失败:', '打开文件失败', error);
    }
  }

  async function openRecentFile(path: string): Promise<void> {
    try {
      if (!(await fileManager.openJsonFileFromPath(path))) return;
      await recent.addRecentFile(path);
      ElMessage.success('JSON文件加载成功');
    } catch (error) {
      if (isNotFoundError(error)) {
        await recent.removeRecentFile(path);
        return;
      }
      reportFailure('打开最近文件失败:', '打开文件失败', error);
    }
  }

  async function saveFile(): Promise<void> {
    try {
      if (!(await fileManager.saveCurrentFile())) return;
      const { fileName, hasChanges } = contextManager.context;
      console.log('保存后状态更新:', { fileName, hasChanges });
      await recent.addRecentFile(contextManager.context.filePath);
      ElMessage.success('文件保存成功');
    } catch (error) {
      reportFailure('保存文件失败:', '保存文件失败', error);
    }
  }

  async function saveFileAs(): Promise<void> {
    try {
      if (!(await fileManager.saveAsNewFile())) return;
      await recent.addRecentFile(contextManager.context.filePath);
      ElMessage.success('文件另存为成功');
    } catch (error) {
      reportFailure('另存为失败:', '另存为失败', error);
    }
  }

  return { openFile, openRecentFile, saveFile, saveFileAs };
}
