import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ref } from 'vue';
import * as confirm from '../../../common/confirm';
import { recordFeedback, type FeedbackRecord } from '../../../testing/feedbackRecord';
import type { WaveEntry } from '../../../document/types';
import type { DistributionTemplate, IntensityCurve } from './distributionTypes';
import { createTemplateStore } from './templates/templateStore';
import { useDistributionPool } from './useDistributionPool';
import { useDistributionRun } from './useDistributionRun';
import { useDistributionTemplates } from './templates/useDistributionTemplates';

let feedback: FeedbackRecord;

beforeEach(() => {
  feedback = recordFeedback();
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
});
afterEach(() => vi.restoreAllMocks());

function templateOf(id: string, name: string): DistributionTemplate {
  return { id, name, zombiePool: [{ zombie: 'T', count: 2 }], intensityCurve: [{ x: 0, y: 0.3 }, { x: 1, y: 0.3 }], createdAt: 'c' };
}

type Templates = ReturnType<typeof useDistributionTemplates>;

function renameFirst(templates: Templates, name: string): Promise<void> {
  templates.startRename(templates.templates.value[0]);
  templates.editingName.value = name;
  return templates.commitRename();
}

function tool(
  stored: () => Promise<unknown> = () => Promise.resolve([templateOf('1', '甲'), templateOf('2', '乙')]),
  write: (templates: unknown) => Promise<unknown> = () => Promise.resolve(null),
) {
  const written: unknown[] = [];
  const store = createTemplateStore(async (cmd, args) => {
    if (cmd === 'load_zombie_distribution_templates') return stored();
    const templates: unknown = JSON.parse(JSON.stringify(args?.templates));
    written.push(templates);
    return write(templates);
  });
  const pool = useDistributionPool();
  const templates = useDistributionTemplates(pool, store);
  const waves = ref<unknown[]>([]);
  const emitted: unknown[][] = [];
  const run = useDistributionRun(pool, { waves: () => waves.value as WaveEntry[], interval: () => 2, zombieOptions: ref([]), emitWaves: (list) => emitted.push(list) });
  return { pool, templates, run, waves, emitted, written };
}

describe('the pool', () => {
  it.each([
    ['', 1, 'error: 请选择要添加的僵尸', []],
    ['A', undefined, 'error: 僵尸数量必须大于0', []],
    ['A', 0, 'error: 僵尸数量必须大于0', []],
    ['A', 3, 'success: 僵尸已添加到散布池', [{ zombie: 'A', count: 3 }]],
  ])('adding %j × %j', (zombie, count, message, pool) => {
    const { pool: state } = tool();
    state.newZombie.value = zombie;
    state.newCount.value = count;
    state.modified.value = false;
    state.addToPool();
    expect(feedback.messages).toEqual([message]);
    expect(state.pool.value).toEqual(pool);
    expect(state.modified.value).toBe(pool.length > 0);
    if (pool.length > 0) expect([state.newZombie.value, state.newCount.value]).toEqual(['', 1]);
  });

  it.each([
    [5, 5, true],
    [0, 2, false],
    [null, 2, false],
  ])('a count of %j keeps %i', (value, count, modified) => {
    const { pool } = tool();
    pool.pool.value = [{ zombie: 'A', count: 2 }];
    pool.modified.value = false;
    pool.setCount(0, value);
    expect([pool.pool.value[0].count, pool.modified.value]).toEqual([count, modified]);
  });

  it('stores the override as saved and removes entries', () => {
    const { pool } = tool();
    pool.pool.value = [{ zombie: 'A', count: 1, override: { Hp: 1 } }, { zombie: 'B', count: 1 }];
    pool.editOverride(0);
    expect(pool.overrideEditor.draft.value).toMatchObject({ initialData: { Hp: 1 }, characterType: 'A' });
    pool.saveOverride({ Hp: 2 });
    pool.removeFromPool(1);
    expect(pool.pool.value).toEqual([{ zombie: 'A', count: 1, override: { Hp: 2 } }]);
    expect(feedback.messages).toEqual(['success: 属性覆盖已更新', 'success: 僵尸已从散布池移除']);
  });
});

describe('templates', () => {
  it('saves a new one, asks before overwriting, and keeps the dialog open when that is cancelled', async () => {
    const { pool, templates, written } = tool();
    await templates.loadTemplates();
    pool.pool.value = [{ zombie: 'A', count: 4 }];
    templates.openSaveDialog();
    templates.saveName.value = '  丙 ';
    await templates.saveTemplate();
    expect(written.at(-1)).toEqual([templateOf('1', '甲'), templateOf('2', '乙'), expect.objectContaining({ name: '丙', zombiePool: [{ zombie: 'A', count: 4 }] })]);
    expect(templates.saveDialogOpen.value).toBe(false);

    templates.openSaveDialog();
    templates.saveName.value = '甲';
    feedback.answers = [false];
    await templates.saveTemplate();
    expect([templates.saveDialogOpen.value, written.length]).toEqual([true, 1]);
    feedback.answers = [true];
    await templates.saveTemplate();
    expect(written.at(-1)).toEqual(expect.arrayContaining([expect.objectContaining({ id: '1', name: '甲', zombiePool: [{ zombie: 'A', count: 4 }], createdAt: 'c', updatedAt: expect.any(String) })]));
    expect(feedback.messages).toEqual(['success: 模板"丙"保存成功', 'success: 模板"甲"保存成功']);
    expect(vi.mocked(confirm.confirmWarning)).toHaveBeenCalledWith(
      '模板名称"甲"已存在，是否覆盖现有模板？\n\n注意：覆盖后原模板数据将无法恢复。',
      '确认覆盖模板',
      { confirm: '覆盖' },
    );
  });

  it.each([
    ['an empty pool', [], '   ', 'error: 僵尸池为空，无法保存模板'],
    ['an empty name', [{ zombie: 'A', count: 1 }], '  ', 'error: 请输入模板名称'],
  ])('refuses %s', async (_case, entries, name, message) => {
    const { pool, templates, written } = tool();
    pool.pool.value = entries;
    templates.openSaveDialog();
    templates.saveName.value = name;
    if (templates.saveDialogOpen.value) await templates.saveTemplate();
    expect([feedback.messages, written]).toEqual([[message], []]);
  });

  it('loads: asks over a changed pool, then not again until the pool changes', async () => {
    const { pool, templates } = tool();
    await templates.loadTemplates();
    pool.pool.value = [{ zombie: 'A', count: 1 }];
    feedback.answers = [false];
    await templates.chooseTemplate('1');
    expect([pool.pool.value, templates.selectedId.value]).toEqual([[{ zombie: 'A', count: 1 }], undefined]);
    feedback.answers = [true];
    await templates.chooseTemplate('1');
    expect([pool.pool.value, pool.curve.value[0].y, pool.modified.value]).toEqual([[{ zombie: 'T', count: 2 }], 0.3, false]);
    await templates.chooseTemplate('2');
    expect(vi.mocked(confirm.confirmWarning)).toHaveBeenCalledTimes(2);
    pool.pool.value[0].count = 9;
    await templates.chooseTemplate('2');
    expect(pool.pool.value[0].count).toBe(2);
    await templates.chooseTemplate('gone');
    expect(feedback.messages).toEqual(['success: 已加载模板"甲"', 'success: 已加载模板"乙"', 'success: 已加载模板"乙"', 'error: 模板不存在']);
  });

  it('loads a template with entries and points of another shape without them, saying how many', async () => {
    const junk = {
      ...templateOf('9', '坏'),
      zombiePool: [{ zombie: 'A', count: 'abc' }, null, 5, { zombie: 'B', count: 3 }, { zombie: 'C', count: 1001 }],
      intensityCurve: [null, { x: 0, y: 0.5 }, { x: 'a', y: 1 }, { x: 1, y: 0.5 }],
    } as unknown as DistributionTemplate;
    const { pool, templates, run, waves, emitted } = tool(() => Promise.resolve([junk]));
    await templates.loadTemplates();
    await templates.chooseTemplate('9');
    expect([pool.pool.value, pool.curve.value]).toEqual([[{ zombie: 'B', count: 3 }], [{ x: 0, y: 0.5 }, { x: 1, y: 0.5 }]]);
    waves.value = [{}, {}];
    run.distribute();
    expect(emitted).toHaveLength(1);
    expect(feedback.messages).toEqual([
      'success: 已加载模板"坏"',
      'warning: 模板中有4个无效的僵尸条目和2个无效的曲线控制点，已忽略',
      'success: 成功散布了 3 个僵尸到第 1 轮中\n\n第1波: 1个僵尸(平均强度100)\n第2波: 2个僵尸(平均强度100)',
    ]);
  });

  it('loading into an empty pool asks nothing', async () => {
    const { templates } = tool();
    await templates.loadTemplates();
    await templates.chooseTemplate('2');
    expect(confirm.confirmWarning).not.toHaveBeenCalled();
  });

  it.each([
    ['  ', 'error: 模板名称不能为空', '甲', 0],
    ['甲', undefined, '甲', 0],
    ['乙', 'error: 模板名称已存在', '甲', 0],
    [' 丁 ', 'success: 模板名称已更新', '丁', 1],
  ])('renames to "%s"', async (typed, message, name, writes) => {
    const { templates, written } = tool();
    await templates.loadTemplates();
    templates.startRename(templates.templates.value[0]);
    templates.editingName.value = typed;
    await templates.commitRename();
    await templates.commitRename();
    expect([feedback.messages, templates.templates.value[0].name, written.length, templates.editingId.value]).toEqual([message ? [message] : [], name, writes, undefined]);
  });

  it('a renamed template keeps all it was stored with', async () => {
    const stored = { ...templateOf('1', '甲'), updatedAt: 'u', extra: { kept: [1] } };
    const { templates, written } = tool(() => Promise.resolve([stored]));
    await templates.loadTemplates();
    templates.startRename(templates.templates.value[0]);
    templates.editingName.value = '丁';
    await templates.commitRename();
    expect(written).toEqual([[{ ...stored, name: '丁' }]]);
  });

  it('deletes after asking', async () => {
    const { templates, written } = tool();
    await templates.loadTemplates();
    feedback.answers = [false, true];
    await templates.deleteTemplate(templates.templates.value[1]);
    await templates.deleteTemplate(templates.templates.value[1]);
    expect(written).toEqual([[templateOf('1', '甲')]]);
    expect(feedback.messages).toEqual(['success: 模板"乙"已删除']);
    expect(vi.mocked(confirm.confirmWarning)).toHaveBeenLastCalledWith('确定要删除模板"乙"吗？\n\n删除后无法恢复。', '确认删除');
  });

  it.each([
    ['renaming', (templates: Templates) => renameFirst(templates, '丁'), 'error: 模板"甲"已被更改或删除，无法重命名'],
    ['deleting', (templates: Templates) => templates.deleteTemplate(templates.templates.value[0]), 'error: 模板"甲"已被更改或删除，无法删除'],
  ])('%s a template changed meanwhile (the list read anew holds another) changes nothing and says so', async (_case, act, message) => {
    const reads = [[templateOf('1', '甲'), templateOf('2', '乙')], [{ ...templateOf('1', '甲'), updatedAt: 'u' }, templateOf('2', '乙')]];
    const { templates, written } = tool(() => Promise.resolve(reads.shift()));
    await templates.loadTemplates();
    feedback.answers = [true];
    const acting = act(templates);
    await Promise.all([acting, templates.loadTemplates()]);
    expect([feedback.messages, written, templates.templates.value.map((each) => each.name)]).toEqual([[message], [], ['甲', '乙']]);
  });

  it('a tool made while another one is writing its save lists the saved template, and its own save keeps it', async () => {
    let file: unknown = [templateOf('1', '甲')];
    const writing: (() => void)[] = [];
    const read = () => Promise.resolve(file);
    const write = (list: unknown) => new Promise((resolve) => writing.push(() => resolve((file = list))));
    const saveIn = ({ pool, templates }: ReturnType<typeof tool>, name: string) => {
      pool.pool.value = [{ zombie: 'A', count: 4 }];
      templates.openSaveDialog();
      templates.saveName.value = name;
      return templates.saveTemplate();
    };
    const finishWrite = async () => {
      await vi.waitFor(() => expect(writing).toHaveLength(1));
      writing.shift()?.();
    };
    const first = tool(read, write);
    await first.templates.loadTemplates();
    const firstSaving = saveIn(first, '丙');
    await vi.waitFor(() => expect(writing).toHaveLength(1));
    const second = tool(read, write);
    const secondReading = second.templates.loadTemplates();
    await finishWrite();
    await Promise.all([firstSaving, secondReading]);
    expect(second.templates.templates.value.map((each) => each.name)).toEqual(['甲', '丙']);
    const secondSaving = saveIn(second, '丁');
    await finishWrite();
    await secondSaving;
    expect((file as DistributionTemplate[]).map((each) => each.name)).toEqual(['甲', '丙', '丁']);
  });

  it.each([
    ['a new name is added to it', '丙', [], ['甲', '乙', '丙'], ['success: 模板"丙"保存成功']],
    ['a name it holds is overwritten after asking', '甲', [true], ['甲', '乙'], ['success: 模板"甲"保存成功']],
  ])('a save asked for before the list has arrived waits for it: %s', async (_case, name, answers, names, messages) => {
    let arrive: () => void = () => undefined;
    const stored = [templateOf('1', '甲'), templateOf('2', '乙')];
    const { pool, templates, written } = tool(() => new Promise((resolve) => (arrive = () => resolve(stored))));
    void templates.loadTemplates();
    pool.pool.value = [{ zombie: 'A', count: 4 }];
    templates.openSaveDialog();
    templates.saveName.value = name;
    feedback.answers = answers;
    const saving = templates.saveTemplate();
    await templates.saveTemplate();
    expect([written, templates.saving.value, vi.mocked(confirm.confirmWarning).mock.calls]).toEqual([[], true, []]);
    arrive();
    await saving;
    expect(written.map((list) => (list as DistributionTemplate[]).map((each) => each.name))).toEqual([names]);
    expect((written[0] as DistributionTemplate[]).find((each) => each.name === name)?.zombiePool).toEqual([{ zombie: 'A', count: 4 }]);
    expect([feedback.messages, templates.saveDialogOpen.value, templates.saving.value]).toEqual([messages, false, false]);
  });

  it('a save asked for while the list is on its way saves the pool and curve as they stood', async () => {
    let arrive: () => void = () => undefined;
    const { pool, templates, written } = tool(() => new Promise((resolve) => (arrive = () => resolve([]))));
    void templates.loadTemplates();
    pool.pool.value = [{ zombie: 'A', count: 4 }];
    templates.openSaveDialog();
    templates.saveName.value = '丙';
    const saving = templates.saveTemplate();
    pool.pool.value[0].count = 9;
    pool.applyPreset('early');
    arrive();
    await saving;
    expect(written).toEqual([[expect.objectContaining({ name: '丙', zombiePool: [{ zombie: 'A', count: 4 }], intensityCurve: [{ x: 0, y: 0.5 }, { x: 1, y: 0.5 }] })]]);
  });

  it('a save asked for before a failed read has answered writes nothing and says why', async () => {
    let fail: () => void = () => undefined;
    const { pool, templates, written } = tool(() => new Promise((_, reject) => (fail = () => reject('解析模板文件失败: bad'))));
    void templates.loadTemplates();
    pool.pool.value = [{ zombie: 'A', count: 1 }];
    templates.openSaveDialog();
    templates.saveName.value = '新';
    const saving = templates.saveTemplate();
    fail();
    await saving;
    expect(written).toEqual([]);
    expect(feedback.messages).toEqual(['error: 加载模板失败: 解析模板文件失败: bad', 'error: 保存模板失败: 解析模板文件失败: bad']);
  });

  it('never writes over a file it could not read', async () => {
    const { pool, templates, written } = tool(() => Promise.reject('解析模板文件失败: bad'));
    await templates.loadTemplates();
    pool.pool.value = [{ zombie: 'A', count: 1 }];
    templates.openSaveDialog();
    templates.saveName.value = '新';
    await templates.saveTemplate();
    expect(written).toEqual([]);
    expect(feedback.messages).toEqual(['error: 加载模板失败: 解析模板文件失败: bad', 'error: 保存模板失败: 解析模板文件失败: bad']);
    expect(templates.templates.value.map((each) => each.name)).toEqual(['新']);
  });
});

describe('operations', () => {
  it.each([
    ['an empty pool', [], 1, 4, 'error: 散布池为空，请先添加僵尸'],
    ['no waves', [{ zombie: 'A', count: 3 }], 1, 0, 'error: 轮数无效'],
    ['no round', [{ zombie: 'A', count: 3 }], undefined, 4, 'error: 轮数无效'],
    ['a round past the last', [{ zombie: 'A', count: 3 }], 3, 4, 'error: 轮数无效'],
    ['a small pool', [{ zombie: 'A', count: 1 }], 1, 4, 'error: 僵尸池内的僵尸数量(1)少于每轮的波次数量(2)，请增加僵尸数量'],
    ['a bad curve', [{ zombie: 'A', count: 3 }], 1, 4, 'error: 散布失败: 强度曲线配置无效'],
  ])('distributing refuses %s', (_case, entries, round, waveCount, message) => {
    const { pool, run, waves, emitted } = tool();
    pool.pool.value = entries;
    if (_case === 'a bad curve') pool.curve.value = [{ x: 0, y: 0.5 }];
    run.targetFlag.value = round;
    waves.value = Array.from({ length: waveCount }, () => ({}));
    run.distribute();
    expect([feedback.messages, emitted]).toEqual([[message], []]);
  });

  it.each([
    ['a point of another shape', [null, { x: 0, y: 0.5 }, { x: 1, y: 0.5 }]],
    ['a point without numbers', [{ x: 0, y: 0.5 }, { x: 1, y: 'high' }]],
  ])('distributing over a curve with %s says the curve is invalid', (_case, curve) => {
    const { pool, run, waves, emitted } = tool();
    pool.pool.value = [{ zombie: 'A', count: 3 }];
    pool.curve.value = curve as IntensityCurve;
    waves.value = [{}, {}];
    run.distribute();
    expect([feedback.messages, emitted]).toEqual([['error: 散布失败: 强度曲线配置无效'], []]);
  });

  it('distributes into round 2 and reports each wave', () => {
    const { pool, run, waves, emitted } = tool();
    pool.pool.value = [{ zombie: 'A', count: 3 }];
    waves.value = [{}, {}, { Spawn: [{ Zombie: 'Old' }] }, {}];
    run.targetFlag.value = 2;
    run.distribute();
    expect(emitted).toHaveLength(1);
    expect(emitted[0]).not.toBe(waves.value);
    expect(waves.value).toEqual([{}, {}, { Spawn: [{ Zombie: 'Old' }, { Zombie: 'A', Line: -1, Num: 1 }] }, { Spawn: [{ Zombie: 'A', Line: -1, Num: 1 }, { Zombie: 'A', Line: -1, Num: 1 }] }]);
    expect(feedback.messages).toEqual(['success: 成功散布了 3 个僵尸到第 2 轮中\n\n第3波: 1个僵尸(平均强度100)\n第4波: 2个僵尸(平均强度100)']);
    expect(pool.pool.value).toEqual([{ zombie: 'A', count: 3 }]);
  });

  it('clears a round after asking', async () => {
    const { run, waves, emitted } = tool();
    waves.value = [{ Spawn: [1] }, { Spawn: [2, 3], RandomSpawn: [4], Dynamic: { Point: 1 } }, { Spawn: [5] }];
    feedback.answers = [false, true];
    await run.clearRound();
    expect(emitted).toEqual([]);
    await run.clearRound();
    expect(waves.value).toEqual([{ Spawn: [] }, { Spawn: [], RandomSpawn: [], Dynamic: { Point: 1 } }, { Spawn: [5] }]);
    expect(emitted).toEqual([waves.value]);
    expect(feedback.messages).toEqual(['success: 已清空第1轮的所有波次僵尸配置，共清空4个僵尸配置']);
    expect(vi.mocked(confirm.confirmWarning)).toHaveBeenCalledWith(
      '确定要清空第1轮的所有波次僵尸吗？\n\n注意：这将清空该轮所有波次的固定出怪和随机出怪配置，但不会影响动态出怪配置。',
      '确认清空',
    );
  });

  it('clearing with no rounds answers "轮数无效"', async () => {
    const { run } = tool();
    await run.clearRound();
    expect(feedback.messages).toEqual(['error: 轮数无效']);
  });
});
