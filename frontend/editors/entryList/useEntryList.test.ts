import { enableAutoUnmount } from '@vue/test-utils';
import { ElMessage } from 'element-plus';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { nextTick, reactive } from 'vue';
import { confirmWarning } from '../../common/confirm';
import type { PlainObject } from '../../document/plainData';
import { withSetup } from '../../testing/withSetup';
import { clipboards } from '../Clipboard';
import { handedBack, storedAt, useEntryList, type EntryListTexts } from './useEntryList';

vi.mock('../../common/confirm', () => ({ confirmWarning: vi.fn() }));

enableAutoUnmount(afterEach);
beforeEach(() => {
  vi.spyOn(ElMessage, 'success').mockImplementation((() => undefined) as never);
  vi.spyOn(ElMessage, 'warning').mockImplementation((() => undefined) as never);
});
afterEach(() => {
  vi.restoreAllMocks();
  vi.mocked(confirmWarning).mockReset();
  clipboards.event.clear();
});

const A = { EventName: 'A', Value: { n: 1 } };
const B = { EventName: 'B', Value: {} };
const TEXTS: EntryListTexts = {
  label: '事件',
  added: '已添加',
  updated: '已更新',
  removed: '已删除',
  emptyClipboard: '剪贴板是空的',
  removeAllQuestion: (count) => ({ text: `删除 ${count} 个？`, title: '确认' }),
  removedAll: (count) => `删除了 ${count} 个`,
};

const successes = () => vi.mocked(ElMessage.success).mock.calls.map(([text]) => text);

/** A list kept in place under `Events` of a holder, as pages keep theirs. */
function inPlace(stored: unknown, texts: EntryListTexts = TEXTS) {
  const holder = reactive<PlainObject>({ Events: stored });
  const [list] = withSetup(() => useEntryList({ clipboard: 'event', store: storedAt(() => holder, 'Events'), newEntry: () => ({ EventName: '' }), texts }));
  return { holder, list };
}

/** A list handed back on every change, as fields inside a dialog hand theirs. */
function handed(stored: unknown) {
  const updates: unknown[][] = [];
  const [list] = withSetup(() =>
    useEntryList({ clipboard: 'event', store: handedBack(() => stored, (next) => updates.push(next)), newEntry: () => ({}), texts: TEXTS }),
  );
  return { list, updates };
}

describe('useEntryList', () => {
  it.each([
    ['a list', [A], [A], false],
    ['absent', undefined, [], false],
    ['null', null, [], false],
    ['a text', 'oops', [], true],
    ['an object', { a: 1 }, [], true],
  ])('reads %s', (_case, stored, entries, readOnly) => {
    const { list } = inPlace(stored);
    expect(list.entries.value).toEqual(entries);
    expect(list.readOnly.value).toBe(readOnly);
  });

  it('adds through the editor in place, storing a list where there was none, and edits a deep copy', () => {
    const { holder, list } = inPlace(null);
    list.add();
    expect(list.editor.value).toEqual({ open: true, index: -1, entry: { EventName: '' } });
    list.save(A);
    list.closeEditor();
    expect(holder.Events).toEqual([A]);
    const stored = holder.Events as unknown[];
    list.edit(0);
    expect(list.editor.value.entry).toEqual(A);
    expect(list.editor.value.entry).not.toBe(stored[0]);
    list.save(B);
    expect(holder.Events).toBe(stored);
    expect(stored).toEqual([B]);
    expect(successes()).toEqual(['已添加', '已更新']);
  });

  it('hands every change back as a new list and leaves the given one alone', async () => {
    const given = [A];
    const { list, updates } = handed(given);
    list.add();
    list.save(B);
    await list.remove(0);
    expect(updates).toEqual([[A, B], []]);
    expect(given).toEqual([A]);
  });

  it.each([
    ['in place', () => inPlace('oops').list],
    ['handed back', () => handed('oops').list],
  ])('never changes a stored value that is not a list (%s)', async (_case, make) => {
    const list = make();
    clipboards.event.copy([A]);
    list.add();
    list.previewPaste();
    expect(list.editor.value.open).toBe(false);
    expect(list.paste.value.open).toBe(false);
    list.save(A);
    await list.removeAll();
    expect(list.stored.value).toBe('oops');
  });

  it('copies all, then pastes after the preview fresh copies, last', () => {
    const source = inPlace([A, B]);
    source.list.copyAll();
    expect(clipboards.event.getItems()).toEqual([A, B]);
    const target = inPlace([B]);
    target.list.previewPaste();
    expect(target.list.paste.value).toEqual({ open: true, items: [A, B] });
    target.list.confirmPaste();
    expect(target.holder.Events).toEqual([B, A, B]);
    expect(target.list.paste.value.open).toBe(false);
    expect((target.holder.Events as unknown[])[1]).not.toBe((source.holder.Events as unknown[])[0]);
    expect(successes()).toEqual(['已复制 2 个事件', '已粘贴 2 个事件']);
  });

  it('warns instead of previewing an empty clipboard, and a cancelled preview changes nothing', () => {
    const { holder, list } = inPlace([A]);
    list.previewPaste();
    expect(ElMessage.warning).toHaveBeenCalledWith('剪贴板是空的');
    clipboards.event.copy(B);
    list.previewPaste();
    list.closePaste();
    expect(holder.Events).toEqual([A]);
  });

  it.each([
    ['asks and removes when confirmed', true, [], ['删除了 2 个']],
    ['asks and keeps when cancelled', false, [A, B], []],
  ])('remove all %s', async (_case, answer, left, shown) => {
    vi.mocked(confirmWarning).mockResolvedValue(answer);
    const { holder, list } = inPlace([A, B]);
    await list.removeAll();
    expect(confirmWarning).toHaveBeenCalledWith('删除 2 个？', '确认', undefined);
    expect(holder.Events).toEqual(left);
    expect(successes()).toEqual(shown);
  });

  it('removes one or all at once when no question is given', async () => {
    const { holder, list } = inPlace([A, B], { label: '条件', removedAll: () => '清空了' });
    await list.remove(0);
    expect(holder.Events).toEqual([B]);
    await list.removeAll();
    expect(holder.Events).toEqual([]);
    expect(confirmWarning).not.toHaveBeenCalled();
    expect(successes()).toEqual(['清空了']);
  });

  it('starts another list on its first page and turns to the last page for what it adds', async () => {
    const { holder, list } = inPlace(Array.from({ length: 120 }, (_, index) => ({ EventName: `E${index}` })));
    expect(list.pages.page.value).toBe(1);
    list.add();
    list.save(A);
    expect(list.pages.page.value).toBe(3);
    expect(list.pages.shown.value.at(-1)).toEqual(A);
    holder.Events = Array.from({ length: 60 }, () => B);
    await nextTick();
    expect(list.pages.page.value).toBe(1);
  });
});
