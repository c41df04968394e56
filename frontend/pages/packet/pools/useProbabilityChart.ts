import { ElMessage } from 'element-plus';
import { computed } from 'vue';
import { showingShallowRef } from '../../../widgets/lifecycle/showingState';
import { hasOwn, type PlainObject } from '../../../document/plainData';
import { deepToRaw } from '../../../document/deepToRaw';
import { usePagedList } from '../../../widgets/lists/usePagedList';
import { chartOrder, chartRowsAt } from './probabilityChart';
import { acceptEntry, deleteEntry, type PoolEdit } from './probabilityEdits';
import { allowedMaximum } from './probabilityShares';
import { useCardChoices } from '../useCardChoices';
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

/** The chart's rows, a page at a time, its edit state and what it does with the dialog's answers. */
export function useProbabilityChart() {
  const { pool, entries, addLabel, emptyLabel } = usePresetPool();
  const { cards, tags, labelOf } = useCardChoices({ tags: true });
  // The order needs every entry; rows are built for the page on screen only.
  const order = computed(() => chartOrder(entries.value));
  const pages = usePagedList(() => order.value);
  const rows = computed(() => chartRowsAt(entries.value, pages.shown.value, labelOf));
  // A row keeps its key while entries before it come and go: only the row that changed animates.
  const keys = new WeakMap<object, number>();
  let lastKey = 0;
  const keyOf = (index: number): number => {
    const entry = pool.value[index];
    if (typeof entry !== 'object' || entry === null) return -1 - index;
    if (!keys.has(entry)) keys.set(entry, ++lastKey);
    return keys.get(entry) as number;
  };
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

  /** Shows the page holding an entry's row: the chart sorts rows, so a new or changed one may land anywhere. */
  function showEntry(index: number): void {
    const at = order.value.indexOf(index);
    if (at >= 0) pages.page.value = Math.floor(at / pages.pageSize) + 1;
  }

  /** Makes the change an answer asks for; false when it was refused. */
  function apply(change: PoolEdit, entry?: PlainObject): boolean {
    if (change.kind === 'refuse') {
      ElMessage.warning(change.message);
      return false;
    }
    if (change.kind === 'remove') pool.value = pool.value.filter((_entry, at) => at !== change.index);
    if (change.kind === 'append' && entry) {
      pool.value = [...pool.value, entry];
      showEntry(pool.value.length - 1);
    }
    if (change.kind === 'replace' && entry) {
      pool.value = pool.value.map((old, at) => (at === change.index ? entry : old));
      showEntry(change.index);
    }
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

  return { pool, rows, pages, keyOf, cards, tags, addLabel, emptyLabel, edit, add, editRow, remove, accept, cancel };
}
