import { contextManager } from '../document/ContextManager';
import { readInexactNumbers } from '../document/inexactNumbers';
import { documentRevision } from '../document/documentRevision';
import { keepRecoveryCopy, takeRecoveryCopy } from '../host/recovery';
import { createRecoveryWriter, readRecoveryCopy } from './recoveryCopy';
import { showMessage } from '../common/message';

export const RECOVERED_MESSAGE = '已恢复页面停止运行前未保存的修改';

/** Keeps a recovery copy of the unsaved document with the host, and brings one back at mount. */
export function useRecoveryCopy() {
  const writer = createRecoveryWriter({
    hasChanges: () => contextManager.context.hasChanges,
    version: () => `${documentRevision()}|${contextManager.context.fileName}|${contextManager.context.filePath}`,
    store: () => contextManager.keptState(),
    keep: keepRecoveryCopy,
  });

  // Like a restored snapshot: no load hooks, and the edits stay unsaved.
  /** `taken`: the host's answer, when start-up already asked for it. */
  async function restoreRecoveryCopy(taken: Promise<unknown> = takeRecoveryCopy()): Promise<void> {
    try {
      const copy = readRecoveryCopy(await taken);
      if (!copy) return;
      await contextManager.mergeData(copy.data, true, { skipHook: true });
      contextManager.updateFileInfo(copy.fileName, copy.filePath);
      contextManager.context.inexactNumbers = readInexactNumbers(copy.inexactNumbers);
      showMessage('warning', RECOVERED_MESSAGE);
    } catch (error) {
      console.error('恢复未保存的修改失败:', error);
    }
  }

  return { restoreRecoveryCopy, startKeepingRecoveryCopy: writer.start, stopKeepingRecoveryCopy: writer.stop };
}
