// The find dialog's state, made when it is first opened and kept while the wave page stands: the
// filters and their hits, deleting one or all hits, the batch edit with its override kept between
// edits, and emptying every wave. Every change hands the same wave list to `emitWaves`.
import { ElMessage } from 'element-plus';
import { computed, nextTick, reactive, ref, shallowRef, watch } from 'vue';
import { confirmWarning } from '../../../common/confirm';
import { contextManager } from '../../../document/ContextManager';
import { resourceService } from '../../../document/ResourceService';
import { FALLBACK_MAP_INFO, mapInfo, type MapInfo } from '../../../document/resourceModel/mapSize';
import type { PlainObject } from '../../../document/plainData';
import type { WaveEntry } from '../../../document/types';
import { useOverrideEditor } from '../../../editors/useOverrideEditor';
import { zombieLabel, zombieLookup } from '../spawns/zombieLookup';
import { useZombieCards } from '../zombieCards';
import { rowChoices } from './rowChoices';
import { applyBatchEdit, clearAllSpawns, deleteHit, deleteHits, emptyBatchForm, overrideCharacter } from './spawnEdits';
import { initialFilter, noResultText, rangeChoices, searchSpawns, type SpawnSearchResult } from './spawnSearch';

export interface FindTarget {
  waves: () => WaveEntry[];
  interval: () => unknown;
  emitWaves: (waves: WaveEntry[]) => void;
}

export function useAdvancedFind(target: FindTarget) {
  const zombieOptions = useZombieCards();
  const lookup = computed(() => zombieLookup(zombieOptions.value));
  const filter = reactive(initialFilter());
  const results = shallowRef<SpawnSearchResult[]>([]);
  const map = ref<MapInfo>({ ...FALLBACK_MAP_INFO });

  const ranges = computed(() => rangeChoices(filter.scope, target.waves().length, target.interval()));
  const rows = computed(() => rowChoices(map.value.rows));
  const emptyText = computed(() => noResultText(filter));

  function search(): void {
    results.value = searchSpawns(target.waves(), target.interval(), filter, (zombie) => zombieLabel(lookup.value, zombie));
  }
  watch(filter, () => void nextTick(search), { deep: true });
  // The labels come with the card groups.
  watch(zombieOptions, search);

  function changed(): void {
    target.emitWaves(target.waves());
    search();
  }

  async function loadMapInfo(): Promise<void> {
    try {
      map.value = mapInfo(await resourceService.getOptions(), contextManager.context.data.Map, map.value);
    } catch (error) {
      console.error('获取地图信息失败:', error);
    }
  }

  /** Opening reloads the map information and searches afresh. */
  function onOpen(): void {
    search();
    void loadMapInfo();
  }

  function toggleInvert(): void {
    filter.invert = !filter.invert;
    ElMessage.success(filter.invert ? '已开启反选模式' : '已关闭反选模式');
  }

  async function deleteOne(hit: SpawnSearchResult): Promise<void> {
    if (!(await confirmWarning(`确定要删除第${hit.wave}波的${hit.zombieLabel}吗？`, '确认删除'))) return;
    const removed = deleteHit(target.waves(), hit);
    changed();
    if (removed) ElMessage.success('固定出怪已删除');
  }

  async function deleteAll(): Promise<void> {
    const hits = results.value;
    if (hits.length === 0) {
      ElMessage.warning('请先搜索僵尸');
      return;
    }
    if (!(await confirmWarning(`确定要删除所有 ${hits.length} 个搜索结果吗？`, '批量删除确认', { confirm: '确定删除' }))) return;
    const count = deleteHits(target.waves(), hits);
    changed();
    ElMessage.success(`成功删除 ${count} 个僵尸`);
  }

  async function clearAll(): Promise<void> {
    if (!(await confirmWarning('确定要清空所有波次的固定出怪吗？', '确认清空'))) return;
    clearAllSpawns(target.waves());
    changed();
    ElMessage.success('所有波次已清空');
  }

  const batchOpen = ref(false);
  const batchForm = ref(emptyBatchForm());
  // Stays in force for every later batch edit until it is saved anew.
  const batchOverride = ref<PlainObject>({});
  const overrideEditor = useOverrideEditor(storeBatchOverride);
  const overrideKeyCount = computed(() => Object.keys(batchOverride.value).length);

  function openBatch(): void {
    if (results.value.length === 0) {
      ElMessage.warning('请先搜索僵尸');
      return;
    }
    batchForm.value = emptyBatchForm();
    batchOpen.value = true;
  }

  function openBatchOverride(): void {
    overrideEditor.open({ initialData: batchOverride.value, classType: 'zombie', characterType: overrideCharacter(results.value), title: '批量编辑属性' });
  }

  function storeBatchOverride(override: PlainObject): void {
    batchOverride.value = override;
    if (Object.keys(override).length > 0) ElMessage.success('属性覆盖配置已保存');
    else ElMessage.info('未配置任何属性覆盖');
  }

  function confirmBatch(): void {
    const count = applyBatchEdit(results.value, batchForm.value, batchOverride.value);
    batchOpen.value = false;
    changed();
    ElMessage.success(`成功批量编辑了 ${count} 个僵尸`);
  }

  return {
    zombieOptions,
    filter,
    results,
    ranges,
    rows,
    emptyText,
    onOpen,
    toggleInvert,
    deleteOne,
    deleteAll,
    clearAll,
    batchOpen,
    batchForm,
    batchOverride,
    overrideEditor,
    overrideKeyCount,
    openBatchOverride,
    saveBatchOverride: overrideEditor.save,
    openBatch,
    confirmBatch,
  };
}
