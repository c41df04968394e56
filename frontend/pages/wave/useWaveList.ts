// The wave list as a whole: the current wave, the strip's state, the list operations and the
// flags of the dialogs that work on the whole list.
import { computed, watch } from 'vue';
import { confirmWarning } from '../../common/confirm';
import { onDataLoaded } from '../../widgets/lifecycle/onDataLoaded';
import { isRecord } from '../../document/plainData';
import { showingRef } from '../../widgets/lifecycle/showingState';
import type { WaveEntry, WaveManager } from '../../document/types';
import { useConfigState } from '../../document/useConfigPage';
import { useRecordAt } from '../../document/useRecordAt';
import { emptyWave } from './rounds';
import { editableList, editableRecord, ensureList, ensureRecord } from '../../document/storedValues';
import { fillWaveListDefaults } from './waveDefaults';

export function useWaveList() {
  const pageData = useConfigState();
  onDataLoaded(() => fillWaveListDefaults(pageData));

  // Each showing of the page begins on the first wave, the strip collapsed, every dialog closed.
  const currentWaveIndex = showingRef(() => 0);
  const isWaveNumbersCollapsed = showingRef(() => true);
  const waveAdjustmentDialogVisible = showingRef(() => false);
  const distributionToolVisible = showingRef(() => false);
  const advancedEditorVisible = showingRef(() => false);

  const manager = useRecordAt<WaveManager>(pageData, 'WaveManager');
  const waveList = computed<WaveEntry[]>(() => {
    const waves = manager.value?.Wave;
    return Array.isArray(waves) ? waves : [];
  });
  const currentWave = computed<WaveEntry | null>(() => {
    const wave = waveList.value[currentWaveIndex.value];
    return isRecord(wave) ? (wave as WaveEntry) : null;
  });
  const flagWaveInterval = computed(() => manager.value?.FlagWaveInterval ?? 1);

  /** The list can be edited: `WaveManager` and its `Wave` are missing or of their own shapes. */
  const listEditable = computed(
    () => editableRecord(pageData.WaveManager) && (manager.value === null || editableList(manager.value.Wave)),
  );
  /** What stands where the list belongs, shown read-only while the list cannot be edited. */
  const storedList = computed(() => (manager.value ? manager.value.Wave : pageData.WaveManager));
  const writableManager = () => (listEditable.value ? ensureRecord<WaveManager>(pageData, 'WaveManager') : null);
  const writableList = () => {
    const owner = writableManager();
    return owner ? ensureList<WaveEntry>(owner, 'Wave') : null;
  };

  const lastPosition = () => Math.max(waveList.value.length - 1, 0);
  const keepCurrentInRange = () => {
    if (currentWaveIndex.value > lastPosition()) currentWaveIndex.value = lastPosition();
  };
  watch(() => waveList.value.length, keepCurrentInRange);

  /** Appends an empty wave and makes every wave one round. */
  function addWave(): void {
    const owner = writableManager();
    const waves = writableList();
    if (!owner || !waves) return;
    waves.push(emptyWave());
    currentWaveIndex.value = waves.length - 1;
    owner.FlagWaveInterval = waves.length;
  }

  async function removeWave(position: number): Promise<void> {
    if (!(await confirmWarning('确定删除该波次？', '确认删除'))) return;
    const owner = writableManager();
    const waves = writableList();
    if (!owner || !waves || position < 0 || position >= waves.length) return;
    waves.splice(position, 1);
    keepCurrentInRange();
    owner.FlagWaveInterval = Math.max(waves.length, 1);
  }

  async function resetWave(): Promise<void> {
    if (!currentWave.value) return;
    const position = currentWaveIndex.value;
    if (!(await confirmWarning('确定重置该波次？', '确认重置'))) return;
    const waves = writableList();
    if (waves && position < waves.length) waves[position] = emptyWave();
  }

  function handleWaveAdjustment({ waves, interval }: { waves: WaveEntry[]; interval: number }): void {
    const owner = writableManager();
    if (!owner) return;
    owner.Wave = waves;
    owner.FlagWaveInterval = interval;
    keepCurrentInRange();
  }

  /** The list handed back by the distribution tool or the find dialog. */
  function handleWavesUpdated(waves: WaveEntry[]): void {
    const owner = writableManager();
    if (owner) owner.Wave = waves;
  }

  return {
    pageData,
    listEditable,
    storedList,
    currentWaveIndex,
    isWaveNumbersCollapsed,
    waveList,
    currentWave,
    flagWaveInterval,
    addWave,
    removeWave,
    resetWave,
    handleWaveAdjustment,
    handleWavesUpdated,
    waveAdjustmentDialogVisible,
    openWaveAdjustmentDialog: () => (waveAdjustmentDialogVisible.value = true),
    distributionToolVisible,
    advancedEditorVisible,
  };
}

export type WaveList = ReturnType<typeof useWaveList>;
