import { ElMessage } from 'element-plus';
import { computed } from 'vue';
import { showingShallowRef } from '../../document/showingState';
import { hasOwn, type PlainObject } from '../../document/plainData';
import { deepToRaw } from '../../document/deepToRaw';
import { chartRows } from './probabilityChart';
import { acceptEntry, deleteEntry, type PoolEdit } from './probabilityEdits';
import { allowedMaximum } from './probabilityShares';
import { useCardChoices } from './useCardChoices';
import { usePresetPool } from './usePresetPool';

interface ProbabilityEdit {
  open: boolean;
  /** The entry under edit, -1 when none. */
  index: number;
  data: PlainObject;
  adding: boolean;
  max: number;
}

const IDLE: ProbabilityEdit = { open: false, index: -1, data: {}, adding: false, max: 100 };

/** The chart's rows, its edit state and what it does with the dialog's answers. */
export function useProbabilityChart() {
  const { pool, entries, addLabel, emptyLabel } = usePresetPool();
  const { cards, tags, labelOf } = useCardChoices({ tags: true });
  const rows = computed(() => chartRows(entries.value, labelOf));
  const edit = showingShallowRef<ProbabilityEdit>(() => IDLE);

  function add(): void {
    edit.value = { open: true, index: -1, data: { Name: '', Probability: -1 }, adding: true, max: allowedMaximum(entries.value, -1) };
  }

  function editRow(index: number): void {
    const entry = entries.value[index];
    const data: PlainObject = { Name: entry.Name, Probability: entry.Probability };
    if (hasOwn(entry, 'Override')) data.Override = deepToRaw(entry.Override);
    edit.value = { open: true, index, data, adding: false, max: allowedMaximum(entries.value, index) };
  }

  /** Makes the change an answer asks for; false when it was refused. */
  function apply(change: PoolEdit, entry?: PlainObject): boolean {
    if (change.kind === 'refuse') {
      ElMessage.warning(change.message);
      return false;
    }
    if (change.kind === 'remove') pool.value = pool.value.filter((_entry, at) => at !== change.index);
    if (change.kind === 'append' && entry) pool.value = [...pool.value, entry];
    if (change.kind === 'replace' && entry) pool.value = pool.value.map((old, at) => (at === change.index ? entry : old));
    ElMessage.success(change.message);
    return true;
  }

  function remove(index: number): void {
    apply(deleteEntry(entries.value, index));
  }

  function accept(entry: PlainObject): void {
    if (apply(acceptEntry(entries.value, edit.value.index, entry), entry)) edit.value = IDLE;
  }

  function cancel(): void {
    edit.value = IDLE;
  }

  return { pool, rows, cards, tags, addLabel, emptyLabel, edit, add, editRow, remove, accept, cancel };
}
