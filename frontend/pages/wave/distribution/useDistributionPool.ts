// The pool and the curve of the distribution tool, with the mark that says whether they changed
// since a template was loaded, and the override editor of one pool entry.
import { ElMessage } from 'element-plus';
import type { PlainObject } from '../../../document/plainData';
import { showingRef } from '../../../widgets/lifecycle/showingState';
import { useOverrideEditor } from '../../../editors/useOverrideEditor';
import { initialCurve, presetCurve, type PresetKey } from './curve/curveEditing';
import type { DistributionPoolEntry, IntensityCurve } from './distributionTypes';

export function useDistributionPool() {
  // Each showing of the wave page begins with an empty pool, the initial curve and a new entry's
  // form cleared: what was collected for one level never slips into another.
  const pool = showingRef<DistributionPoolEntry[]>(() => []);
  const curve = showingRef<IntensityCurve>(initialCurve);
  // Set at first, so loading a template over a pool never goes unasked.
  const modified = showingRef(() => true);
  const newZombie = showingRef(() => '');
  const newCount = showingRef<number | undefined>(() => 1);

  function markModified(): void {
    modified.value = true;
  }

  function addToPool(): void {
    if (!newZombie.value) {
      ElMessage.error('请选择要添加的僵尸');
      return;
    }
    const count = newCount.value;
    if (typeof count !== 'number' || !(count > 0)) {
      ElMessage.error('僵尸数量必须大于0');
      return;
    }
    pool.value.push({ zombie: newZombie.value, count });
    newZombie.value = '';
    newCount.value = 1;
    markModified();
    ElMessage.success('僵尸已添加到散布池');
  }

  function removeFromPool(index: number): void {
    pool.value.splice(index, 1);
    markModified();
    ElMessage.success('僵尸已从散布池移除');
  }

  /** A count below 1 (or an emptied field) is not taken. */
  function setCount(index: number, value: unknown): void {
    const entry = pool.value[index];
    if (!entry || typeof value !== 'number' || !(value >= 1)) return;
    entry.count = value;
    markModified();
  }

  function applyPreset(key: PresetKey): void {
    curve.value = presetCurve(key);
    markModified();
  }

  function replaceAll(nextPool: DistributionPoolEntry[], nextCurve: IntensityCurve): void {
    pool.value = nextPool;
    curve.value = nextCurve;
    modified.value = false;
  }

  let editedIndex = -1;
  const overrideEditor = useOverrideEditor(storeOverride);

  function editOverride(index: number): void {
    const entry = pool.value[index];
    if (!entry) return;
    editedIndex = index;
    overrideEditor.open({ initialData: entry.override, classType: 'zombie', characterType: entry.zombie });
  }

  function storeOverride(override: PlainObject): void {
    const entry = pool.value[editedIndex];
    if (!entry) return;
    entry.override = override;
    markModified();
    ElMessage.success('属性覆盖已更新');
  }

  return {
    pool,
    curve,
    modified,
    newZombie,
    newCount,
    markModified,
    addToPool,
    removeFromPool,
    setCount,
    applyPreset,
    replaceAll,
    overrideEditor,
    editOverride,
    saveOverride: overrideEditor.save,
  };
}

export type DistributionPool = ReturnType<typeof useDistributionPool>;
