import { enableAutoUnmount, flushPromises } from '@vue/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { nextTick } from 'vue';
import * as confirm from '../../../common/confirm';
import { recordFeedback, type FeedbackRecord } from '../../../testing/feedbackRecord';
import { contextManager } from '../../../document/ContextManager';
import { testOptions, useTestResources } from '../../../testing/fixtureResources';
import { withSetup } from '../../../testing/withSetup';
import { useAdvancedFind } from './useAdvancedFind';

enableAutoUnmount(afterEach);
let feedback: FeedbackRecord;

beforeEach(() => {
  feedback = recordFeedback();
  useTestResources({
    ...testOptions(),
    zombie: [{ value: 'A', label: '甲' }],
    zombieExtra: [{ value: 'B', label: '乙' }],
    map: [{ value: 'Frontlawn', label: '前院', size: '9x5' }, { value: 'Pool', label: '泳池', size: '9x6' }, { value: 'Odd', size: '9' }],
  });
  contextManager.context.data = {};
});
afterEach(() => vi.restoreAllMocks());

type Wave = { Spawn?: Record<string, unknown>[] } & Record<string, unknown>;

async function finder(waves: Wave[], interval = 2) {
  const emitted: unknown[] = [];
  const [find] = withSetup(() => useAdvancedFind({ waves: () => waves, interval: () => interval, emitWaves: (list) => emitted.push(list) }));
  await flushPromises();
  find.onOpen();
  await flushPromises();
  return { find, emitted };
}

const shown = (find: Awaited<ReturnType<typeof finder>>['find']) => find.results.value.map((hit) => `${hit.wave}:${hit.zombieLabel}`);

function waves(): Wave[] {
  return [
    { Spawn: [{ Zombie: 'A', Line: 1, Num: 2 }, { Zombie: 'B' }] },
    { Spawn: [{ Zombie: 'A', Override: { Hp: 1 } }], Dynamic: { Point: 1 } },
    { Spawn: [{ Zombie: 'C' }] },
  ];
}

describe('useAdvancedFind', () => {
  it('lists everything on opening and follows each filter change on the next tick', async () => {
    const { find } = await finder(waves());
    expect(shown(find)).toEqual(['1:甲', '1:乙', '2:甲', '3:C']);
    find.filter.zombieTypes = ['A'];
    await nextTick();
    await nextTick();
    expect(shown(find)).toEqual(['1:甲', '2:甲']);
    find.toggleInvert();
    await nextTick();
    await nextTick();
    expect(shown(find)).toEqual(['1:乙', '3:C']);
    find.filter.scope = 'flag';
    find.filter.rangeValue = 2;
    await nextTick();
    await nextTick();
    expect(shown(find)).toEqual(['3:C']);
    expect(find.ranges.value.map((choice) => choice.label)).toEqual(['第 1 轮', '第 2 轮']);
    expect(feedback.messages).toEqual(['success: 已开启反选模式']);
  });

  it.each([
    ['', ['不更改', '随机行', '第1行', '第2行', '第3行', '第4行', '第5行']],
    ['Pool', ['不更改', '随机行', '第1行', '第2行', '第3行', '第4行', '第5行', '第6行']],
    ['Odd', ['不更改', '随机行']],
    ['Unknown', ['不更改', '随机行', '第1行', '第2行', '第3行', '第4行', '第5行']],
  ])('map %j gives the rows %j', async (map, labels) => {
    contextManager.context.data = { Map: map };
    const { find } = await finder(waves());
    expect(find.rows.value.map((row) => row.label)).toEqual(labels);
  });

  it('deletes one hit after asking, and all hits after asking', async () => {
    const list = waves();
    const { find, emitted } = await finder(list);
    feedback.answers = [false, true];
    await find.deleteOne(find.results.value[1]);
    expect(emitted).toEqual([]);
    await find.deleteOne(find.results.value[1]);
    expect(vi.mocked(confirm.confirmWarning)).toHaveBeenLastCalledWith('确定要删除第1波的乙吗？', '确认删除');
    expect(shown(find)).toEqual(['1:甲', '2:甲', '3:C']);
    feedback.answers = [true];
    await find.deleteAll();
    expect(vi.mocked(confirm.confirmWarning)).toHaveBeenLastCalledWith('确定要删除所有 3 个搜索结果吗？', '批量删除确认', { confirm: '确定删除' });
    expect(list).toEqual([{ Spawn: [] }, { Spawn: [], Dynamic: { Point: 1 } }, { Spawn: [] }]);
    expect(emitted).toEqual([list, list]);
    expect(emitted[0]).toBe(list);
    expect(feedback.messages).toEqual(['success: 固定出怪已删除', 'success: 成功删除 3 个僵尸']);
    await find.deleteAll();
    find.openBatch();
    expect(feedback.messages.slice(2)).toEqual(['warning: 请先搜索僵尸', 'warning: 请先搜索僵尸']);
  });

  it('batch edits with the form reset on each opening and the override kept', async () => {
    const list = waves();
    const { find } = await finder(list);
    find.filter.zombieTypes = ['A'];
    await nextTick();
    await nextTick();
    find.openBatch();
    find.batchForm.value.Line = -1;
    find.saveBatchOverride({ Speed: 2 });
    find.confirmBatch();
    find.openBatch();
    expect(find.batchForm.value).toEqual({ Zombie: '', Num: undefined, Line: '' });
    find.batchForm.value.Zombie = 'B';
    find.confirmBatch();
    expect(list.map((wave) => wave.Spawn)).toEqual([
      [{ Zombie: 'B', Line: -1, Num: 2, Override: { Speed: 2 } }, { Zombie: 'B' }],
      [{ Zombie: 'B', Line: -1, Override: { Hp: 1, Speed: 2 } }],
      [{ Zombie: 'C' }],
    ]);
    expect(shown(find)).toEqual([]);
    find.saveBatchOverride({});
    expect(feedback.messages).toEqual(['success: 属性覆盖配置已保存', 'success: 成功批量编辑了 2 个僵尸', 'success: 成功批量编辑了 2 个僵尸', 'info: 未配置任何属性覆盖']);
    expect(find.batchOpen.value).toBe(false);
  });

  it('clears every wave after asking', async () => {
    const list = waves();
    const { find, emitted } = await finder(list);
    feedback.answers = [true];
    await find.clearAll();
    expect(list).toEqual([{ Spawn: [] }, { Spawn: [], Dynamic: { Point: 1 } }, { Spawn: [] }]);
    expect([shown(find), emitted.length, feedback.messages]).toEqual([[], 1, ['success: 所有波次已清空']]);
    expect(find.emptyText.value).toBe('请设置筛选条件查看结果');
  });
});
