import { ElMessage } from 'element-plus';
import { shallowRef } from 'vue';
import { deepToRaw } from '../../document/deepToRaw';
import type { PlainObject } from '../../document/plainData';
import { cleanOverrideCopy } from '../../editors/overrideMerge';

/**
 * The override editor a card dialog opens: it edits a copy of the dialog's override, and its
 * result replaces the dialog's override only; the pool sees it when the dialog is saved.
 */
export function useOverrideDraft(current: () => PlainObject, store: (override: PlainObject) => void) {
  const draft = shallowRef<PlainObject | null>(null);

  function open(): void {
    draft.value = deepToRaw(current());
  }

  function save(result: PlainObject): void {
    store(cleanOverrideCopy(result));
    draft.value = null;
    ElMessage.success('属性覆盖保存成功');
  }

  function close(): void {
    draft.value = null;
  }

  return { draft, open, save, close };
}
