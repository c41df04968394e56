import { watch, type WatchStopHandle } from 'vue';
import { contextManager } from '../document/ContextManager';
import { readInexactNumbers } from '../document/inexactNumbers';
import { documentIdentity, documentRevision, documentState } from '../document/documentRevision';
import { keepRecoveryCopy, noteRecoveryCopyRestored, takeRecoveryCopy } from '../host/recovery';
import { createRecoveryWriter, readRecoveryCopy } from './recoveryCopy';
import { showMessage } from '../common/message';

export const RECOVERED_MESSAGE = '已恢复页面停止运行前未保存的修改';

/** Keeps a recovery copy of the unsaved document with the host, and brings one back at mount. */
export function useRecoveryCopy() {
  const writer = createRecoveryWriter({
    hasChanges: () => contextManager.context.hasChanges,
    version: () => `${documentRevision()}|${contextManager.context.fileName}|${contextManager.context.filePath}`,
    state: documentState,
    store: () => contextManager.keptState(),
    keep: keepRecoveryCopy,
  });

  // Set once a copy is in the document: the host hears of it when the close guard stands too.
  let broughtBack = false;

  // Like a restored snapshot: no load hooks, and the edits stay unsaved. A copy that cannot be
  // brought back is let go, so that the host no longer promises it.
  /** `taken`: the host's answer, when start-up already asked for it. */
  async function restoreRecoveryCopy(taken: Promise<unknown> = takeRecoveryCopy()): Promise<void> {
    let kept: unknown;
    try {
      kept = await taken;
    } catch (error) {
      console.error('读取恢复副本失败:', error);
      return;
    }
    if (kept === null || kept === undefined) return;
    try {
      const copy = readRecoveryCopy(kept);
      if (!copy) throw new Error('恢复副本无法读取');
      await contextManager.mergeData(copy.data, true, { skipHook: true });
      contextManager.updateFileInfo(copy.fileName, copy.filePath);
      contextManager.context.inexactNumbers = readInexactNumbers(copy.inexactNumbers);
      broughtBack = true;
      showMessage('warning', RECOVERED_MESSAGE);
    } catch (error) {
      console.error('恢复未保存的修改失败:', error);
      writer.letGo();
    }
  }

  // Started once the copy was brought back: bringing it back lets nothing go.
  let stopWatching: WatchStopHandle[] = [];

  /**
   * Called once the close guard stands: until the host hears that the copy is in the document,
   * it asks itself before the window closes, as the page's document seems to hold no edits.
   */
  function startKeepingRecoveryCopy(): void {
    if (broughtBack) {
      broughtBack = false;
      noteRecoveryCopyRestored().catch((error: unknown) => console.error('通知恢复副本已恢复失败:', error));
    }
    writer.start();
    if (stopWatching.length > 0) return;
    stopWatching = [
      watch(documentIdentity, writer.letGo, { flush: 'sync' }),
      watch(
        () => contextManager.context.hasChanges,
        (changed) => {
          if (!changed) writer.letGo();
        },
        { flush: 'sync' },
      ),
    ];
  }

  function stopKeepingRecoveryCopy(): void {
    writer.stop();
    for (const stop of stopWatching) stop();
    stopWatching = [];
  }

  return { restoreRecoveryCopy, startKeepingRecoveryCopy, stopKeepingRecoveryCopy };
}
