import { ref, type Ref } from 'vue';
import { contextManager } from '../document/ContextManager';
import { fileManager, parseLevel } from '../document/FileManager';
import { resourceService } from '../document/ResourceService';
import { showError } from '../common/feedback';
import { showMessage } from '../common/message';
import { UNTITLED_FILE_NAME } from '../document/paths';
import { inexactNumbersOf, type InexactNumbers } from '../document/inexactNumbers';
import { warnOfInexactNumbers } from '../document/inexactNumbersNotice';
import { pickFile } from './pickFile';



function showSuccess(message: string): void {
  showMessage('success', { message, offset: 56 });
}


/** Replaces the document without unsaved changes, as a freshly opened file. */
async function replaceDocument(data: unknown, fileName: string, inexactNumbers: InexactNumbers[] = []): Promise<void> {
  await fileManager.replaceDocument(data, fileName, null, { inexactNumbers });
  contextManager.resetChanges();
}

/** The mobile drawer's import, export and reset actions. */
export function useMobileActions(isAndroid: boolean, fileInput: Ref<HTMLInputElement | null>, closeDrawer: () => void) {
  const importing = ref(false);
  const exporting = ref(false);
  const resetting = ref(false);

  /** Android: the system file picker and no save prompt. */
  async function importThroughPicker(): Promise<boolean> {
    if (!fileInput.value) return false;
    const file = await pickFile(fileInput.value);
    if (!file || importing.value) return false;
    importing.value = true;
    try {
      const text = await file.text();
      const level = parseLevel(text);
      // The picked file has no path: saving always asks for a place, so only the warning is due.
      const inexactNumbers = inexactNumbersOf(text, null);
      await replaceDocument(level, file.name || UNTITLED_FILE_NAME, inexactNumbers);
      warnOfInexactNumbers(inexactNumbers);
      return true;
    } finally {
      importing.value = false;
    }
  }

  /**
   * Runs a drawer action, unless its `busy` flag says it is already running; a falsy result
   * means the user cancelled. Shows the outcome and closes the drawer after a success.
   */
  async function run(busy: Ref<boolean> | null, action: () => Promise<unknown>, success: string, failure: [string, string]) {
    if (busy?.value) return;
    if (busy) busy.value = true;
    try {
      if (!(await action())) return;
      showSuccess(success);
      closeDrawer();
    } catch (error) {
      showError(failure[1], error, { log: failure[0], orUnknown: true });
    } finally {
      if (busy) busy.value = false;
    }
  }

  const importLevel = () =>
    run(
      null,
      () => (isAndroid ? importThroughPicker() : fileManager.openJsonFile()),
      '关卡导入成功',
      ['导入关卡失败', '导入失败'],
    );

  const exportLevel = () => run(exporting, () => fileManager.saveAsNewFile(), '关卡导出成功', ['导出关卡失败', '导出失败']);

  const resetLevel = () =>
    run(
      resetting,
      async () => {
        const { defaultData } = await resourceService.loadAll();
        await replaceDocument(defaultData, UNTITLED_FILE_NAME);
        return true;
      },
      '已重置为默认关卡',
      ['重置关卡失败', '重置失败'],
    );

  return { importing, exporting, resetting, importLevel, exportLevel, resetLevel };
}
