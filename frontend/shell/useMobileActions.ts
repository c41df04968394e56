import { ElMessage } from 'element-plus';
import { ref, type Ref } from 'vue';
import { contextManager } from '../document/ContextManager';
import { fileManager } from '../document/FileManager';
import { resourceService } from '../document/ResourceService';
import { errorMessageOrUnknown } from './errorText';
import { parseLevelText } from './levelText';
import { pickFile } from './pickFile';

const UNTITLED = '未命名文件';

function showSuccess(message: string): void {
  ElMessage({ type: 'success', message, offset: 56 });
}

function reportFailure(log: string, shown: string, error: unknown): void {
  console.error(log, error);
  ElMessage.error(`${shown}: ${errorMessageOrUnknown(error)}`);
}

/** Replaces the document without unsaved changes, as a freshly opened file. */
async function replaceDocument(data: unknown, fileName: string): Promise<void> {
  await contextManager.mergeData(data as Record<string, unknown>, true);
  contextManager.updateFileInfo(fileName, null);
  contextManager.resetChanges();
}

/** The mobile drawer's import, export and reset actions. */
export function useMobileActions(isAndroid: boolean, fileInput: Ref<HTMLInputElement | null>, closeDrawer: () => void) {
  const importing = ref(false);
  const exporting = ref(false);
  const resetting = ref(false);

  /** Android: the system file picker, no save prompt and no "dataLoaded". */
  async function importThroughPicker(): Promise<boolean> {
    if (!fileInput.value) return false;
    const file = await pickFile(fileInput.value);
    if (!file || importing.value) return false;
    importing.value = true;
    try {
      await replaceDocument(parseLevelText(await file.text()), file.name || UNTITLED);
      return true;
    } finally {
      importing.value = false;
    }
  }

  async function importLevel(): Promise<void> {
    try {
      const imported = isAndroid ? await importThroughPicker() : Boolean(await fileManager.openJsonFile());
      if (!imported) return;
      showSuccess('关卡导入成功');
      closeDrawer();
    } catch (error) {
      reportFailure('导入关卡失败:', '导入失败', error);
    }
  }

  async function exportLevel(): Promise<void> {
    if (exporting.value) return;
    exporting.value = true;
    try {
      if (!(await fileManager.saveAsNewFile())) return;
      showSuccess('关卡导出成功');
      closeDrawer();
    } catch (error) {
      reportFailure('导出关卡失败:', '导出失败', error);
    } finally {
      exporting.value = false;
    }
  }

  async function resetLevel(): Promise<void> {
    if (resetting.value) return;
    resetting.value = true;
    try {
      const { defaultData } = await resourceService.loadAll();
      await replaceDocument(defaultData, UNTITLED);
      showSuccess('已重置为默认关卡');
      closeDrawer();
    } catch (error) {
      reportFailure('重置关卡失败:', '重置失败', error);
    } finally {
      resetting.value = false;
    }
  }

  return { importing, exporting, resetting, importLevel, exportLevel, resetLevel };
}
