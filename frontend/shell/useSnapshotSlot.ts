import { computed, ref } from 'vue';
import { contextManager } from '../document/ContextManager';
import { fileManager } from '../document/FileManager';
import { isRecord } from '../document/plainData';
import { readInexactNumbers } from '../document/inexactNumbers';
import type { DocumentContext } from '../document/types';
import { invoke } from '../host/invoke';
import { confirmWarning } from '../common/confirm';
import { showError } from '../common/feedback';
import { showMessage } from '../common/message';

/** A copy of the whole document store, kept by the host in one slot. */
export type ConfigSnapshot = DocumentContext;

export const SNAPSHOT_WITHOUT_DATA = '快照中没有关卡数据';

/** The desktop layout's snapshot slot: store the whole document store and bring it back. */
export function useSnapshotSlot() {
  const snapshot = ref<ConfigSnapshot | null>(null);
  const hasSnapshot = computed(() => snapshot.value !== null);

  /** `answer`: the host's answer, when start-up already asked for it. */
  async function loadSnapshot(answer: Promise<unknown> = invoke('load_config_snapshot')): Promise<void> {
    try {
      const stored = await answer;
      if (isRecord(stored)) snapshot.value = stored as unknown as ConfigSnapshot;
    } catch (error) {
      console.error('从本地存储加载快照失败:', error);
    }
  }

  async function saveSnapshot(): Promise<void> {
    if (hasSnapshot.value && !(await confirmWarning('保存快照将覆盖之前的快照，是否继续？', '确认保存快照'))) {
      return;
    }
    try {
      const taken = contextManager.getSnapshot();
      await invoke('save_config_snapshot', { snapshot: taken });
      snapshot.value = taken;
      showMessage('success', '配置快照已保存');
    } catch (error) {
      showError('保存快照失败', error);
    }
  }

  async function restoreSnapshot(): Promise<void> {
    const held = snapshot.value;
    if (!held) return;
    if (!(await confirmWarning('恢复快照将丢失当前记录，是否继续？', '确认读取快照'))) return;
    try {
      // A slot without a document restores nothing: saying "restored" would be false.
      if (!isRecord(held.data)) throw new Error(SNAPSHOT_WITHOUT_DATA);
      // The file it names may still hold numbers the document could not keep: saving over it asks.
      const inexactNumbers = readInexactNumbers(held.inexactNumbers);
      await fileManager.replaceDocument(held.data, held.fileName, held.filePath, { skipHook: true, inexactNumbers });
      showMessage('success', '配置快照已恢复');
    } catch (error) {
      showError('读取快照失败', error);
    }
  }

  return { snapshot, hasSnapshot, loadSnapshot, saveSnapshot, restoreSnapshot };
}
