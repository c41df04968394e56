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
  // Asks again when a save through the prompt ended on another document, or the user typed on.
  const agreed = await fileManager.agreeToDiscard('关闭窗口');
  console.log('窗口关闭确认结果:', agreed === null ? '取消' : '关闭');
  if (agreed === null) {
    console.log('用户取消关闭窗口');
    return;
  }
  // Saved, or the user chose to drop the changes: the close request that follows asks nothing.
  contextManager.resetChanges();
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
