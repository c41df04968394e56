// The current wave's events: the template object editor, copy, paste and removal.
import { ElMessage } from 'element-plus';
import { ref, shallowRef, type Ref } from 'vue';
import { deepToRaw } from '../../document/deepToRaw';
import type { PlainObject } from '../../document/plainData';
import type { EventEntry, WaveEntry } from '../../document/types';
import { useClipboard } from '../../editors/useClipboard';

function writableEvents(wave: WaveEntry): EventEntry[] {
  if (!Array.isArray(wave.Event)) wave.Event = [];
  return wave.Event;
}

export function useWaveEvents(currentWave: Readonly<Ref<WaveEntry | null>>) {
  const clipboard = useClipboard('event');
  const events = (): EventEntry[] => {
    const list = currentWave.value?.Event;
    return Array.isArray(list) ? list : [];
  };

  const editEventDialogVisible = ref(false);
  const editingEventData = shallowRef<PlainObject>({});
  /** The edited position; -1 while a new event is added. */
  const editingEventIndex = ref(-1);

  function addEventSpawn(): void {
    editingEventIndex.value = -1;
    editingEventData.value = { EventName: '', Value: '' };
    editEventDialogVisible.value = true;
  }

  function editEventSpawn(position: number): void {
    const event = events()[position];
    if (event === undefined) return;
    editingEventIndex.value = position;
    editingEventData.value = deepToRaw(event) as PlainObject;
    editEventDialogVisible.value = true;
  }

  function handleEventEditSave(event: PlainObject): void {
    const wave = currentWave.value;
    if (wave) {
      const list = writableEvents(wave);
      if (editingEventIndex.value < 0) list.push(event as EventEntry);
      else list[editingEventIndex.value] = event as EventEntry;
    }
    editEventDialogVisible.value = false;
  }

  function removeEventSpawn(position: number): void {
    const list = events();
    if (position >= 0 && position < list.length) list.splice(position, 1);
  }

  function clearAllWaveEvents(): void {
    if (currentWave.value) currentWave.value.Event = [];
  }

  function copyAllWaveEvents(): void {
    clipboard.copy(deepToRaw(events()));
    ElMessage.success('已复制');
  }

  const pasteConfirmVisible = ref(false);
  const pendingPasteEvents = shallowRef<unknown[]>([]);

  function pasteWaveEvents(): void {
    if (clipboard.state.isEmpty) return;
    pendingPasteEvents.value = clipboard.paste();
    pasteConfirmVisible.value = true;
  }

  function handleWaveEventPasteConfirm(): void {
    const wave = currentWave.value;
    if (wave) writableEvents(wave).push(...(deepToRaw(pendingPasteEvents.value) as EventEntry[]));
    pasteConfirmVisible.value = false;
  }

  return {
    clipboardState: clipboard.state,
    editEventDialogVisible,
    editingEventData,
    pasteConfirmVisible,
    pendingPasteEvents,
    addEventSpawn,
    editEventSpawn,
    handleEventEditSave,
    removeEventSpawn,
    clearAllWaveEvents,
    copyAllWaveEvents,
    pasteWaveEvents,
    handleWaveEventPasteConfirm,
  };
}
