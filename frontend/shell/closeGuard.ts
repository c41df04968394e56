import { contextManager } from '../document/ContextManager';
import { fileManager } from '../document/FileManager';
import { getCurrentWindow, type CloseRequestedEvent } from '../host/window';

/** Asks to save before the window closes with unsaved changes; Cancel keeps the window open. */
export async function guardClose(event: CloseRequestedEvent): Promise<void> {
  const { hasChanges } = contextManager.context;
  console.log('窗口关闭请求，hasChanges状态:', hasChanges);
  if (!hasChanges) {
    console.log('没有未保存更改，允许窗口正常关闭');
    return;
  }
  event.preventDefault();
  const answer = await fileManager.showSaveConfirmDialog('关闭窗口');
  console.log('窗口关闭确认结果:', answer);
  if (answer === true) {
    console.log('保存成功，关闭窗口');
  } else if (answer === 'dontSave') {
    console.log('不保存，直接关闭窗口');
    contextManager.resetChanges();
  } else {
    console.log('用户取消关闭窗口');
    return;
  }
  await getCurrentWindow().close();
}

/** Subscribes the guard; resolves with its removal, or nothing when there is no host window. */
export async function installCloseGuard(): Promise<(() => void) | undefined> {
  try {
    return await getCurrentWindow().onCloseRequested(guardClose);
  } catch (error) {
    console.error('设置窗口关闭监听失败:', error);
    return undefined;
  }
}
