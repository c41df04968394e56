// The random pool of the current wave: its point budget, its zombies, copy and paste.
import { ElMessage } from 'element-plus';
import { computed, type Ref } from 'vue';
import { deepToRaw } from '../../../document/deepToRaw';
import { isRecord } from '../../../document/plainData';
import { showingRef, showingShallowRef } from '../../../widgets/lifecycle/showingState';
import type { DynamicSpawn, WaveEntry } from '../../../document/types';
import { useClipboard } from '../../../editors/useClipboard';
import { DEFAULT_POINT } from '../rounds';
import { ensureList, ensureRecord, removeAt } from '../../../document/storedValues';

const writableDynamic = (wave: WaveEntry) => ensureRecord<DynamicSpawn>(wave, 'Dynamic', () => ({ Point: DEFAULT_POINT, ZombiePool: [] }));

/** The wave's `Dynamic` and its pool, created where missing. */
function writablePool(wave: WaveEntry): unknown[] | null {
  const dynamic = writableDynamic(wave);
  return dynamic && ensureList(dynamic, 'ZombiePool');
}

export function useRandomPool(currentWave: Readonly<Ref<WaveEntry | null>>) {
  const clipboard = useClipboard('dynamicSpawn');
  const selectedZombie = showingRef(() => '');

  const pool = () => {
    const dynamic = currentWave.value?.Dynamic;
    return isRecord(dynamic) && Array.isArray(dynamic.ZombiePool) ? (dynamic.ZombiePool as unknown[]) : [];
  };

  const currentDynamicPoint = computed<number>({
    get: () => {
      const dynamic = currentWave.value?.Dynamic;
      const point = isRecord(dynamic) ? dynamic.Point : undefined;
      return typeof point === 'number' ? point : DEFAULT_POINT;
    },
    set: (point) => {
      const wave = currentWave.value;
      const dynamic = wave && typeof point === 'number' && Number.isFinite(point) ? writableDynamic(wave) : null;
      if (dynamic) dynamic.Point = point;
    },
  });

  function addZombieToPool(): void {
    const wave = currentWave.value;
    if (!wave || !selectedZombie.value) return;
    const pool = writablePool(wave);
    if (!pool) return;
    pool.push(selectedZombie.value);
    selectedZombie.value = '';
  }

  function removeZombieFromPool(position: number): void {
    const dynamic = currentWave.value?.Dynamic;
    if (isRecord(dynamic)) removeAt(dynamic, 'ZombiePool', position);
  }

  const zombiePasteConfirmVisible = showingRef(() => false);
  const pendingPasteZombies = showingShallowRef<unknown[]>(() => []);

  function copyAllRandomSpawns(): void {
    clipboard.copy({ ZombiePool: deepToRaw(pool()) });
    ElMessage.success('已复制');
  }

  function previewPasteRandomSpawns(): void {
    if (clipboard.state.isEmpty) return;
    const [first] = clipboard.paste();
    const names = isRecord(first) ? first.ZombiePool : undefined;
    pendingPasteZombies.value = Array.isArray(names) ? names : [];
    zombiePasteConfirmVisible.value = true;
  }

  /** Appends the previewed names; the budget is never pasted. */
  function handleZombiePasteConfirm(): void {
    const wave = currentWave.value;
    if (wave) writablePool(wave)?.push(...deepToRaw(pendingPasteZombies.value));
    zombiePasteConfirmVisible.value = false;
  }

  return {
    selectedZombie,
    currentDynamicPoint,
    dynamicSpawnClipboardState: clipboard.state,
    zombiePasteConfirmVisible,
    pendingPasteZombies,
    addZombieToPool,
    removeZombieFromPool,
    copyAllRandomSpawns,
    previewPasteRandomSpawns,
    handleZombiePasteConfirm,
  };
}
