// The current wave's events, on the list kit: the template object editor, copy all, paste
// after a preview, removal. "全部删除" neither asks nor reports; copying says only "已复制".
import { computed, type Ref } from 'vue';
import type { PlainObject } from '../../document/plainData';
import type { WaveEntry } from '../../document/types';
import { storedAt, useEntryList } from '../../editors/entryList/useEntryList';

export function useWaveEvents(currentWave: Readonly<Ref<WaveEntry | null>>) {
  const list = useEntryList({
    clipboard: 'event',
    store: storedAt(() => currentWave.value, 'Event'),
    newEntry: () => ({ EventName: '', Value: '' }),
    texts: { label: '波次事件', removedAll: () => '', copied: () => '已复制', pasted: () => '' },
  });

  const editEventDialogVisible = computed({
    get: () => list.editor.value.open,
    set: (open) => {
      if (!open) list.closeEditor();
    },
  });
  const pasteConfirmVisible = computed({
    get: () => list.paste.value.open,
    set: (open) => {
      if (!open) list.closePaste();
    },
  });

  return {
    clipboardState: list.clipboard.state,
    editEventDialogVisible,
    editingEventData: computed(() => list.editor.value.entry),
    pasteConfirmVisible,
    pendingPasteEvents: computed(() => list.paste.value.items),
    addEventSpawn: () => {
      if (currentWave.value) list.add();
    },
    editEventSpawn: (position: number) => {
      if (position >= 0 && position < list.entries.value.length) list.edit(position);
    },
    handleEventEditSave: (event: PlainObject) => {
      list.save(event);
      list.closeEditor();
    },
    removeEventSpawn: (position: number) => void list.remove(position),
    clearAllWaveEvents: () => void list.removeAll(),
    copyAllWaveEvents: list.copyAll,
    pasteWaveEvents: list.previewPaste,
    handleWaveEventPasteConfirm: list.confirmPaste,
  };
}
