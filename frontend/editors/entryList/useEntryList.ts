/**
 * The editing of one list of entries (events, trigger conditions, spawns, ...): add and edit
 * through a dialog, copy all, paste after a preview, remove one, remove all. Messages and
 * questions come from the texts; the clipboard kind decides where copies go.
 *
 * Where the list is stored:
 * - `storedAt(holder, key)` works on the list in place (pages): the first change of an absent
 *   or null list stores a new one under `key`.
 * - `handedBack(read, update)` hands every change back as a new list (fields inside a dialog,
 *   which emit `update:modelValue`).
 * A stored value that is neither a list nor absent nor null is `readOnly`: shown as it is,
 * never changed, so saving keeps it.
 *
 * Usage, with the kit's views:
 *
 *   const list = useEntryList({
 *     clipboard: 'event',
 *     store: storedAt(() => wave, 'Events'),
 *     newEntry: () => ({ EventName: '', Value: {} }),
 *     texts: () => ({ label: '波次事件', added: '事件已添加', removed: '事件已删除', removedAll: (n) => `已删除 ${n} 个波次事件` }),
 *   });
 *
 *   <EntryListBar :list="list" name="wave-event" add-text=" 添加事件 " />
 *   <EntryListView :list="list" :kind="EVENT_ENTRY" editor-class="WaveEvent">
 *     <template #empty>暂无波次事件</template>
 *   </EntryListView>
 *
 * `EntryListBar` names its buttons' classes after `name` (.wave-event-add, -copy-all, -paste,
 * -remove-all) and disables what cannot act. `EntryListView` shows one page of entries at a
 * time (`list.pages`: another list starts on the first page, an add or paste turns to the
 * last), the stored value read-only when it is not a list, the template object editor of
 * `editor-class` and the paste preview; `item-class` / `preview-class` are the template
 * classes the entry views and the preview match by, `TRIGGER_ENTRY` the kind of trigger
 * conditions. A list of something other than events or conditions fills the view's `item`,
 * `editor` and `preview` slots (the entry and its index / the editor state with `save` and
 * `close` / the paste state with `confirm` and `cancel`).
 *
 * Lists of records edited on cards of their own (dialogue lines, tutorial steps) take
 * `useCardList` and `CardListSection` instead: add, copy right after, remove, remove all.
 */
import { computed, toValue, watch, type ComputedRef, type MaybeRefOrGetter, type ShallowRef } from 'vue';
import { confirmWarning, type ConfirmButtons } from '../../common/confirm';
import { notifySuccess, notifyWarning } from '../../common/feedback';
import { deepToRaw } from '../../document/deepToRaw';
import type { PlainObject } from '../../document/plainData';
import { showingShallowRef } from '../../widgets/lifecycle/showingState';
import { usePagedList, type PagedList } from '../../widgets/lists/usePagedList';
import type { ClipboardKind } from '../Clipboard';
import { useClipboard, type ClipboardAccess } from '../useClipboard';

export interface Question {
  text: string;
  title: string;
  buttons?: ConfirmButtons;
}

export interface EntryListTexts {
  /** The word of "已复制 <n> 个<label>" and "已粘贴 <n> 个<label>". */
  label: string;
  /** Shown after a new entry was saved; nothing when absent. */
  added?: string;
  /** Shown after an edited entry was saved; nothing when absent. */
  updated?: string;
  /** Shown after one entry was removed; nothing when absent. */
  removed?: string;
  /** Asked before one entry is removed; it goes at once when absent. */
  removeQuestion?: Question;
  /** Warned when the preview is asked for while the clipboard is empty. */
  emptyClipboard?: string;
  /** Asked before all entries are removed; they go at once when absent. */
  removeAllQuestion?: (count: number) => Question;
  removedAll: (count: number) => string;
  /** Shown after copy all, in place of "已复制 <n> 个<label>". */
  copied?: (count: number) => string;
  /** Shown after a paste, in place of "已粘贴 <n> 个<label>"; '' shows nothing. */
  pasted?: (count: number) => string;
}

/** Where a list is read and how a change reaches it. */
export interface EntryListStore {
  read: () => unknown;
  /** Edits the list and answers it; undefined when the stored value is not a list. */
  change: (edit: (list: unknown[]) => void) => unknown[] | undefined;
}

export interface EntryListOptions {
  clipboard: ClipboardKind;
  store: EntryListStore;
  /** The object the dialog starts from when adding. */
  newEntry: () => PlainObject;
  texts: MaybeRefOrGetter<EntryListTexts>;
}

export interface EntryEditor {
  open: boolean;
  /** The edited position; -1 while adding. */
  index: number;
  /** The working copy the dialog edits. */
  entry: PlainObject;
}

export interface EntryPaste {
  open: boolean;
  items: unknown[];
}

export interface EntryList {
  entries: ComputedRef<readonly unknown[]>;
  isEmpty: ComputedRef<boolean>;
  /** The stored value is not a list: shown as it is and never changed. */
  readOnly: ComputedRef<boolean>;
  stored: ComputedRef<unknown>;
  clipboard: ClipboardAccess;
  /** The page of entries shown: the first for another list, the last after an add or paste. */
  pages: PagedList<unknown>;
  editor: ShallowRef<EntryEditor>;
  paste: ShallowRef<EntryPaste>;
  add: () => void;
  edit: (index: number) => void;
  save: (entry: PlainObject) => void;
  closeEditor: () => void;
  remove: (index: number) => Promise<void>;
  copyAll: () => void;
  previewPaste: () => void;
  confirmPaste: () => void;
  closePaste: () => void;
  removeAll: () => Promise<void>;
}

/** A list kept under `key` of the holder and changed in place. */
export function storedAt(holder: () => PlainObject | null | undefined, key: MaybeRefOrGetter<string>): EntryListStore {
  return {
    read: () => holder()?.[toValue(key)],
    change(edit) {
      const target = holder();
      if (!target) return undefined;
      const name = toValue(key);
      if (target[name] === undefined || target[name] === null) target[name] = [];
      const list = target[name];
      if (!Array.isArray(list)) return undefined;
      edit(list);
      return list;
    },
  };
}

/** A list that every change hands back as a new list. */
export function handedBack(read: () => unknown, update: (list: unknown[]) => void): EntryListStore {
  return {
    read,
    change(edit) {
      const value = read();
      if (value !== undefined && value !== null && !Array.isArray(value)) return undefined;
      const list = Array.isArray(value) ? value.slice() : [];
      edit(list);
      update(list);
      return list;
    },
  };
}

const closedEditor = (entry: PlainObject): EntryEditor => ({ open: false, index: -1, entry });
const closedPaste = (): EntryPaste => ({ open: false, items: [] });

async function asked(question: Question | undefined): Promise<boolean> {
  return !question || confirmWarning(question.text, question.title, question.buttons);
}

/** The editing of one list; call in setup. */
export function useEntryList({ clipboard: kind, store, newEntry, texts }: EntryListOptions): EntryList {
  const clipboard = useClipboard(kind);
  const stored = computed(() => store.read());
  const readOnly = computed(() => stored.value !== undefined && stored.value !== null && !Array.isArray(stored.value));
  const entries = computed<readonly unknown[]>(() => (Array.isArray(stored.value) ? stored.value : []));
  const isEmpty = computed(() => entries.value.length === 0);
  const text = () => toValue(texts);

  // Each showing of the page begins with the editor and the paste preview closed.
  const editor = showingShallowRef(() => closedEditor(newEntry()));
  const paste = showingShallowRef(closedPaste);
  const pages = usePagedList(() => entries.value);

  // The list this composable last saw or made: any other one (another tab, a replaced
  // document) starts on its first page.
  let known = stored.value;
  watch(stored, (value) => {
    if (value !== known) pages.page.value = 1;
    known = value;
  });

  function change(edit: (list: unknown[]) => void): void {
    known = store.change(edit) ?? known;
  }

  function add(): void {
    if (!readOnly.value) editor.value = { open: true, index: -1, entry: newEntry() };
  }

  function edit(index: number): void {
    editor.value = { open: true, index, entry: deepToRaw(entries.value[index]) as PlainObject };
  }

  function save(entry: PlainObject): void {
    const { index } = editor.value;
    change((list) => {
      if (index < 0) list.push(entry);
      else list[index] = entry;
    });
    if (index < 0) pages.showLast();
    notifySuccess(index < 0 ? text().added : text().updated);
  }

  function closeEditor(): void {
    editor.value = closedEditor(newEntry());
  }

  async function remove(index: number): Promise<void> {
    if (!(await asked(text().removeQuestion))) return;
    change((list) => list.splice(index, 1));
    notifySuccess(text().removed);
  }

  function copyAll(): void {
    clipboard.copy(deepToRaw(entries.value));
    const count = entries.value.length;
    notifySuccess(text().copied?.(count) ?? `已复制 ${count} 个${text().label}`);
  }

  function previewPaste(): void {
    const items = clipboard.paste();
    if (items.length === 0) notifyWarning(text().emptyClipboard);
    else if (!readOnly.value) paste.value = { open: true, items };
  }

  function confirmPaste(): void {
    const { items } = paste.value;
    change((list) => {
      for (const item of items) list.push(item);
    });
    pages.showLast();
    closePaste();
    notifySuccess(text().pasted?.(items.length) ?? `已粘贴 ${items.length} 个${text().label}`);
  }

  function closePaste(): void {
    paste.value = closedPaste();
  }

  async function removeAll(): Promise<void> {
    const count = entries.value.length;
    if (!(await asked(text().removeAllQuestion?.(count)))) return;
    change((list) => list.splice(0));
    notifySuccess(text().removedAll(count));
  }

  return {
    entries,
    isEmpty,
    readOnly,
    stored,
    clipboard,
    pages,
    editor,
    paste,
    add,
    edit,
    save,
    closeEditor,
    remove,
    copyAll,
    previewPaste,
    confirmPaste,
    closePaste,
    removeAll,
  };
}
