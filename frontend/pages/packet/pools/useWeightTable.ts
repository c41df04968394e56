import { ElMessage } from 'element-plus';
import { showingShallowRef } from '../../../widgets/lifecycle/showingState';
import type { PlainObject } from '../../../document/plainData';
import type { WeightCard } from '../../../document/types';
import { usePagedList } from '../../../widgets/lists/usePagedList';
import { editCopyOf, newWeightCard, rowCopyOf } from './weightCards';
import { usePresetPool } from './usePresetPool';

interface WeightEdit {
  open: boolean;
  /** The row under edit, -1 when none. */
  index: number;
  card: PlainObject;
  adding: boolean;
}

const IDLE: WeightEdit = { open: false, index: -1, card: {}, adding: false };

/** The weight table's rows, a page at a time, and its edit state; every change stores a new pool. */
export function useWeightTable() {
  const { pool, entries, addLabel, emptyLabel } = usePresetPool();
  const pages = usePagedList(() => entries.value);
  const edit = showingShallowRef<WeightEdit>(() => IDLE);

  function add(): void {
    edit.value = { open: true, index: -1, card: newWeightCard(), adding: true };
  }

  function editRow(index: number): void {
    edit.value = { open: true, index, card: editCopyOf(entries.value[index]), adding: false };
  }

  function save(card: WeightCard): void {
    const { index, adding } = edit.value;
    pool.value = adding ? [...pool.value, card] : pool.value.map((row, at) => (at === index ? card : row));
    if (adding) pages.showLast();
    ElMessage.success(adding ? '卡牌已添加' : '卡牌配置已更新');
    edit.value = IDLE;
  }

  function cancel(): void {
    edit.value = IDLE;
  }

  function copyRow(index: number): void {
    pool.value = [...pool.value, rowCopyOf(entries.value[index])];
    pages.showLast();
    ElMessage.success('卡牌配置已复制');
  }

  function removeRow(index: number): void {
    pool.value = pool.value.filter((_row, at) => at !== index);
  }

  function setOpen(open: boolean): void {
    if (!open) edit.value = { ...edit.value, open: false };
  }

  return { pool, entries, pages, addLabel, emptyLabel, edit, add, editRow, save, cancel, copyRow, removeRow, setOpen };
}
