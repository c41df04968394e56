// The fixed-spawn editor of the current wave: selection, the inline form, the override editor
// and tooltip, copy and paste.
//
// The selection holds the spawn itself, not only its position: removing a spawn before it moves
// the selection along, and when its spawn leaves the current wave (another wave made current,
// the wave reset or replaced, the list or the document replaced) the selection ends, so an edit
// in the form never lands on another spawn.
import { ElMessage } from 'element-plus';
import { computed, watch, type Ref } from 'vue';
import { deepToRaw } from '../../../document/deepToRaw';
import { plainOf } from '../../../document/observedData';
import { showingRef, showingShallowRef } from '../../../widgets/lifecycle/showingState';
import type { AttributeOverride, FixedSpawn, WaveEntry } from '../../../document/types';
import { objectOverrideMerge } from '../../../editors/overrideMerge';
import { useOverrideEditor } from '../../../editors/useOverrideEditor';
import { useClipboard } from '../../../editors/useClipboard';
import { ensureList, removeAt } from '../../../document/storedValues';
import { useOverrideTooltip } from '../useOverrideTooltip';
import { isEditableSpawn } from './spawnCards';
import { blankSpawnForm, copyForm, formOfSpawn, presentOverride, savedOverride, spawnOfForm, type SpawnForm } from './spawnForm';

export function useFixedSpawns(currentWave: Readonly<Ref<WaveEntry | null>>) {
  const clipboard = useClipboard('spawn');
  // Each showing of the page begins with nothing selected and a blank new-spawn form.
  const selected = showingShallowRef<FixedSpawn | null>(() => null);
  const newSpawnForm = showingRef<SpawnForm>(blankSpawnForm);
  const selectionForm = showingRef<SpawnForm>(blankSpawnForm);

  const spawns = (): FixedSpawn[] => {
    const list = currentWave.value?.Spawn;
    return Array.isArray(list) ? list : [];
  };
  // Looked up in the plain list: a wave of many thousand spawns is searched without a proxy each.
  const selectedSpawnIndex = computed(() => {
    if (!selected.value) return -1;
    const list = spawns();
    return list.length > 0 ? plainOf(list).indexOf(selected.value) : -1;
  });
  /** The selected spawn while it still stands in the current wave. */
  const selectedSpawn = () => (selectedSpawnIndex.value >= 0 ? spawns()[selectedSpawnIndex.value] : null);
  const clearSelection = () => (selected.value = null);
  watch(() => plainOf(currentWave.value), clearSelection);

  const currentEditForm = computed(() => (selectedSpawnIndex.value >= 0 ? selectionForm.value : newSpawnForm.value));
  const hasInlineOverrideData = computed(() => presentOverride(currentEditForm.value.override) !== undefined);

  function selectSpawnItem(position: number): void {
    if (!currentWave.value) return;
    if (position === selectedSpawnIndex.value) {
      newSpawnForm.value = copyForm(selectionForm.value);
      clearSelection();
      return;
    }
    const spawn = spawns()[position];
    if (!isEditableSpawn(spawn)) return;
    selected.value = plainOf(spawn);
    selectionForm.value = formOfSpawn(spawn);
  }

  function handleInlineZombieChange(zombie: unknown): void {
    const value = typeof zombie === 'string' ? zombie : '';
    const spawn = selectedSpawn();
    if (spawn) spawn.Zombie = value;
    currentEditForm.value.zombie = value;
  }

  function handleInlineNumChange(num: unknown): void {
    if (typeof num !== 'number' || !Number.isFinite(num)) return;
    const spawn = selectedSpawn();
    if (spawn) spawn.Num = num;
    currentEditForm.value.num = num;
  }

  function addSpawnFromInline(line: number): void {
    const wave = currentWave.value;
    if (!wave) return;
    const form = currentEditForm.value;
    if (!form.zombie) {
      ElMessage.warning('请先选择僵尸');
      return;
    }
    const list = ensureList<FixedSpawn>(wave, 'Spawn');
    if (!list) return;
    newSpawnForm.value = copyForm(form);
    clearSelection();
    list.push(spawnOfForm(form, line));
  }

  function removeZombieSpawn(position: number): void {
    const wave = currentWave.value;
    if (!wave) return;
    if (position === selectedSpawnIndex.value) clearSelection();
    removeAt(wave, 'Spawn', position);
  }

  /** A click on empty timeline space lets the selection go and keeps its values for the next spawns. */
  function handleSpawnAreaClick(event: MouseEvent): void {
    const target = event.target;
    if (target instanceof Element && target.closest('.spawn-card')) return;
    const spawn = selectedSpawn();
    if (!spawn) return;
    newSpawnForm.value = formOfSpawn(spawn);
    clearSelection();
  }

  const overrideEditor = useOverrideEditor(handleOverrideSave);

  function openInlineOverrideDialog(): void {
    if (!currentEditForm.value.zombie) {
      ElMessage.warning('请先选择僵尸');
      return;
    }
    overrideEditor.open({ initialData: presentOverride(currentEditForm.value.override), classType: 'zombie', characterType: currentEditForm.value.zombie });
  }

  function handleOverrideSave(override: unknown): void {
    const spawn = selectedSpawn();
    if (spawn) {
      objectOverrideMerge(spawn, override, 'Override');
      selectionForm.value = { ...selectionForm.value, override: savedOverride(override) };
      ElMessage.success('已更新选中出怪及属性覆盖');
    } else {
      newSpawnForm.value = { ...newSpawnForm.value, override: savedOverride(override) };
      ElMessage.success('属性覆盖预设已保存');
    }
  }

  const tooltip = useOverrideTooltip();

  const spawnPasteConfirmVisible = showingRef(() => false);
  const pendingPasteSpawns = showingShallowRef<FixedSpawn[]>(() => []);

  function copyAllFixedSpawns(): void {
    clipboard.copy(deepToRaw(spawns()));
    ElMessage.success('已复制');
  }

  function previewPasteFixedSpawns(): void {
    if (clipboard.state.isEmpty) return;
    pendingPasteSpawns.value = clipboard.paste() as FixedSpawn[];
    spawnPasteConfirmVisible.value = true;
  }

  function handleSpawnPasteConfirm(): void {
    const list = currentWave.value && ensureList<FixedSpawn>(currentWave.value, 'Spawn');
    list?.push(...deepToRaw(pendingPasteSpawns.value));
    spawnPasteConfirmVisible.value = false;
  }

  return {
    selectedSpawnIndex,
    currentEditForm,
    hasInlineOverrideData,
    spawnClipboardState: clipboard.state,
    spawnPasteConfirmVisible,
    pendingPasteSpawns,
    overrideEditor,
    overrideDialogVisible: computed({
      get: () => overrideEditor.draft.value !== null,
      set: (open: boolean) => open || overrideEditor.close(),
    }),
    currentOverrideData: computed<AttributeOverride>(() => overrideEditor.draft.value?.initialData ?? {}),
    tooltipVisible: tooltip.visible,
    tooltipTargetElement: tooltip.target,
    tooltipOverride: tooltip.override,
    selectSpawnItem,
    handleInlineZombieChange,
    handleInlineNumChange,
    addSpawnFromInline,
    removeZombieSpawn,
    handleSpawnAreaClick,
    openInlineOverrideDialog,
    handleOverrideSave: overrideEditor.save,
    copyAllFixedSpawns,
    previewPasteFixedSpawns,
    handleSpawnPasteConfirm,
    showOverrideTooltip: tooltip.show,
    hideOverrideTooltip: tooltip.hide,
  };
}
