import { enableAutoUnmount, flushPromises, type VueWrapper } from '@vue/test-utils';
import { ElMessage, ElMessageBox } from 'element-plus';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { nextTick } from 'vue';
import * as confirm from '../../common/confirm';
import { contextManager } from '../../document/ContextManager';
import { clipboardOf } from '../../editors/Clipboard';
import EventDialog from '../../editors/entryList/EventDialog.vue';
import TemplateObjectEditDialog from '../../editors/TemplateObjectEditDialog.vue';
import type { LevelDocument } from '../../document/types';
import { testOptions, useTestResources } from '../../testing/fixtureResources';
import { mountPage } from '../../testing/mountPage';
import CardOptionSelect from '../../widgets/selects/CardOptionSelect.vue';
import PacketConfigPage from './PacketConfigPage.vue';

const context = contextManager.context;

enableAutoUnmount(afterEach);
beforeEach(() => {
  document.body.replaceChildren();
  vi.spyOn(ElMessage, 'success').mockImplementation((() => undefined) as never);
  vi.spyOn(ElMessage, 'warning').mockImplementation((() => undefined) as never);
  vi.spyOn(ElMessage, 'error').mockImplementation((() => undefined) as never);
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
});
afterEach(() => vi.restoreAllMocks());

const methods = ['Noone', 'Choose', 'Preset', 'Conveyor', 'Rain'].map((value) => ({ value, label: value }));

function showPacketPage(level: LevelDocument, mobile = false): Promise<VueWrapper> {
  useTestResources({ ...testOptions(), packetBankMethod: methods });
  return mountPage(PacketConfigPage, { document: level, mobile });
}

/** The page once its rounds, set up a frame after their section, are there. */
async function showRounds(level: LevelDocument): Promise<VueWrapper> {
  const wrapper = await showPacketPage(level);
  await vi.waitFor(() => expect(wrapper.find('.round-group').exists()).toBe(true));
  return wrapper;
}

const bank = () => context.data.PacketBank as Record<string, unknown>;
const titles = (wrapper: VueWrapper) => wrapper.findAll('.section-title-text').map((title) => title.text());
const cardTexts = (wrapper: VueWrapper) => wrapper.findAll('.card-label').map((card) => card.text());
const click = async (wrapper: VueWrapper, selector: string) => {
  await wrapper.find(selector).trigger('click');
  await flushPromises();
};

/** A click on a card at a fraction of its width. */
async function clickCard(wrapper: VueWrapper, position: number, fraction: number): Promise<void> {
  const card = wrapper.findAll('.card-cell')[position];
  card.element.getBoundingClientRect = () => ({ left: 0, width: 100, top: 0, height: 40, right: 100, bottom: 40, x: 0, y: 0, toJSON: () => ({}) });
  await card.trigger('click', { clientX: fraction * 100 });
  await flushPromises();
}

describe('PacketConfigPage', () => {
  it('fills the defaults of a level without a seed bank without marking a change', async () => {
    const wrapper = await showPacketPage({});
    expect(context.data.PacketBank).toEqual({
      Method: 'Noone',
      LimitGridPlantNum: -1,
      ConveyorPreset: { Interval: 8, IntervalMagnification: 0, IntervalIncreaseEvery: 1, PacketPrioritySpawnList: [], WaveEvent: [[]] },
      RainPreset: { Interval: 6, AliveTime: 30 },
      Value: [],
      $PresetPacket: [],
    });
    expect(context.hasChanges).toBe(false);
    expect(wrapper.find('.page-title').text()).toBe('选卡配置');
    expect(titles(wrapper)).toEqual(['基础设置']);
  });

  it.each([
    ['Choose', ['基础设置', '固定卡组配置'], ['卡牌无冷却：', '开局卡牌无冷却：', '柱子模式：', '限制种植：']],
    ['Preset', ['基础设置', '卡组配置'], ['卡牌无冷却：', '开局卡牌无冷却：', '柱子模式：', '限制种植：']],
    ['Conveyor', ['基础设置', '传送带随机卡牌配置', '预先出现卡牌列表', '传送带波次事件配置'], ['柱子模式：', '限制种植：']],
    ['Rain', ['基础设置', '种子雨随机卡牌配置'], ['柱子模式：', '限制种植：']],
    ['Other', ['基础设置'], ['柱子模式：', '限制种植：']],
  ])('shows the sections of %s', async (Method, sections, switches) => {
    const wrapper = await showPacketPage({ PacketBank: { Method } });
    expect(titles(wrapper)).toEqual(sections);
    expect(wrapper.findAll('.labelled-switch').map((control) => control.text())).toEqual(switches);
  });

  it('shows the conveyor tip with the rate, and the increase unit only while the rate is not 0', async () => {
    const wrapper = await showPacketPage({ PacketBank: { Method: 'Conveyor', ConveyorPreset: { Interval: 8.4, IntervalMagnification: 0.15, IntervalIncreaseEvery: 2 } } });
    expect(wrapper.find('.packet-tip').text()).toBe('传送带出卡需要等待 8.4 秒，传送带上每存在 2 张卡牌，等待时间会增加 1.26 秒');
    expect(wrapper.find('.conveyor-rate input').element).toHaveProperty('value', '15');
    expect(wrapper.find('.conveyor-every').exists()).toBe(true);
    bank().ConveyorPreset = { Interval: 8, IntervalMagnification: 0, IntervalIncreaseEvery: 1 };
    await nextTick();
    expect(wrapper.find('.conveyor-every').exists()).toBe(false);
    expect(wrapper.find('.packet-tip').text()).toBe('传送带每次出卡需要等待 8 秒');
  });

  it('writes the switches as flags and the limit as a count', async () => {
    const wrapper = await showPacketPage({ PacketBank: { Method: 'Choose', LimitGridPlantNum: 0 } });
    expect(wrapper.find('.limit-count').exists()).toBe(true);
    await click(wrapper, '.no-cooldown-switch .el-switch');
    await click(wrapper, '.column-switch .el-switch');
    await click(wrapper, '.limit-switch .el-switch');
    await click(wrapper, '.limit-switch .el-switch');
    expect(bank()).toMatchObject({ ColdDownUse: false, PlantColumn: true, LimitGridPlantNum: 1 });
    await click(wrapper, '.no-cooldown-switch .el-switch');
    expect(bank()).not.toHaveProperty('ColdDownUse');
    expect(context.hasChanges).toBe(true);
  });

  it('shows the first card of each name in choose mode, moves by name and removes only the clicked card', async () => {
    const wrapper = await showPacketPage({ PacketBank: { Method: 'Choose', Value: [{ PacketName: 'Peashooter' }, { PacketName: 'Sunflower' }, { PacketName: 'Peashooter' }] } });
    expect(cardTexts(wrapper)).toEqual(['豌豆', '向日葵']);
    await clickCard(wrapper, 1, 0.1);
    expect(bank().Value).toEqual([{ PacketName: 'Sunflower' }, { PacketName: 'Peashooter' }, { PacketName: 'Peashooter' }]);
    await click(wrapper, '.card-cell:nth-child(2) .card-remove');
    expect(bank().Value).toEqual([{ PacketName: 'Sunflower' }, { PacketName: 'Peashooter' }]);
    expect(cardTexts(wrapper)).toEqual(['向日葵', '豌豆']);
  });

  it.each([
    ['Choose', [{ PacketName: 'Peashooter' }], true],
    ['Preset', [{ PacketName: 'Peashooter' }, { PacketName: 'Peashooter' }], false],
  ])('adds a repeated card in %s mode only without the unique rule', async (Method, expected, warned) => {
    const wrapper = await showPacketPage({ PacketBank: { Method, Value: [{ PacketName: 'Peashooter' }] } });
    expect(wrapper.find('.card-select__add-button').attributes()).toHaveProperty('disabled');
    wrapper.findComponent(CardOptionSelect).vm.$emit('update:modelValue', 'Peashooter');
    await nextTick();
    await click(wrapper, '.card-select__add-button');
    expect(bank().Value).toEqual(expected);
    expect(vi.mocked(ElMessage.warning).mock.calls.some(([text]) => text === '当前模式下不能添加重复的卡牌')).toBe(warned);
  });

  it('opens the override editor from the middle of a card and from the outer quarter of the first card', async () => {
    const wrapper = await showPacketPage({ PacketBank: { Method: 'Preset', Value: [{ PacketName: 'Peashooter' }, { PacketName: 'Sunflower' }] } });
    await clickCard(wrapper, 0, 0.1);
    await vi.waitFor(() => expect(wrapper.findComponent({ name: 'AttributeTemplateEditorDialog' }).exists()).toBe(true));
    const dialog = wrapper.findComponent({ name: 'AttributeTemplateEditorDialog' });
    expect(dialog.props()).toMatchObject({ title: '编辑卡牌覆盖属性', initialData: {}, characterType: 'Peashooter' });
    dialog.vm.$emit('save', { Hp: 5, Speed: null });
    dialog.vm.$emit('cancel');
    await flushPromises();
    expect(bank().Value).toEqual([{ PacketName: 'Peashooter', Override: { Hp: 5 } }, { PacketName: 'Sunflower' }]);
    expect(wrapper.find('.card-cell').classes()).toContain('card-cell--override');
    expect(ElMessage.success).toHaveBeenCalledWith('卡牌覆盖属性已保存');
  });

  it('keeps the conveyor event groups in step with the wave list', async () => {
    const waves = Array.from({ length: 25 }, () => ({}));
    const wrapper = await showRounds({ PacketBank: { Method: 'Conveyor' }, WaveManager: { Wave: waves, FlagWaveInterval: -4 } });
    expect(wrapper.findAll('.round-group__title').map((title) => title.text())).toEqual(['游戏开始', '第1大波僵尸出现', '第2大波僵尸出现', '第3大波僵尸出现']);
    expect(context.hasChanges).toBe(false);
  });
});

describe('the conveyor events', () => {
  const E1 = { EventName: 'ConveyorPause', Value: { Time: 5 } };
  const groups = () => (bank().ConveyorPreset as Record<string, unknown>).WaveEvent as unknown[][];
  const round = (index: number) => `.round-group[data-round="${index}"]`;

  it('adds an event to a round, copies the round and pastes it into the next one', async () => {
    clipboardOf('event').clear();
    const waves = Array.from({ length: 10 }, () => ({}));
    const wrapper = await showRounds({ PacketBank: { Method: 'Conveyor' }, WaveManager: { Wave: waves } });
    await click(wrapper, `${round(0)} .round-event-add`);
    const editor = () => wrapper.findComponent(TemplateObjectEditDialog);
    await vi.waitFor(() => expect(editor().exists()).toBe(true));
    expect(editor().props()).toMatchObject({ objectData: { EventName: '', Value: {} }, templateClass: 'ConveyorEvent' });
    editor().vm.$emit('save', E1);
    editor().vm.$emit('cancel');
    await flushPromises();
    expect(groups()).toEqual([[E1], []]);
    expect(ElMessage.success).toHaveBeenCalledWith('事件添加成功');

    await click(wrapper, `${round(0)} .round-event-copy-all`);
    expect(ElMessage.success).toHaveBeenCalledWith('已复制 1 个传送带事件');
    await click(wrapper, `${round(1)} .round-event-paste`);
    wrapper.findAllComponents(EventDialog).find((dialog) => dialog.props('modelValue'))!.vm.$emit('confirm');
    await flushPromises();
    expect(groups()).toEqual([[E1], [E1]]);
    expect(ElMessage.success).toHaveBeenCalledWith('已粘贴 1 个传送带事件');
    expect(groups()[0][0]).not.toBe(groups()[1][0]);
  });

  it('shows the rounds ten at a time, from the first', async () => {
    const waves = Array.from({ length: 200 }, () => ({}));
    const wrapper = await showRounds({ PacketBank: { Method: 'Conveyor' }, WaveManager: { Wave: waves } });
    expect(groups()).toHaveLength(21);
    expect(wrapper.findAll('.round-group').map((group) => group.attributes('data-round'))).toEqual(['0', '1', '2', '3', '4', '5', '6', '7', '8', '9']);
    expect(wrapper.find('.round-pager').exists()).toBe(true);
  });

  it('removes all events of a round after asking', async () => {
    const confirm = vi.spyOn(ElMessageBox, 'confirm').mockResolvedValue('confirm' as never);
    const wrapper = await showRounds({ PacketBank: { Method: 'Conveyor', ConveyorPreset: { WaveEvent: [[E1, E1]] } } });
    await click(wrapper, `${round(0)} .round-event-remove-all`);
    await vi.waitFor(() => expect(groups()).toEqual([[]]));
    expect(confirm).toHaveBeenCalledWith(
      expect.anything(),
      '删除确认',
      expect.objectContaining({ confirmButtonText: '确定删除', cancelButtonText: '取消' }),
    );
    expect(ElMessage.success).toHaveBeenCalledWith('已删除"游戏开始"的所有事件');
  });
});

describe('the card pool', () => {
  const probabilityPool = [
    { Name: 'Peashooter', Probability: 50 },
    { Name: 'Sunflower', Probability: -1 },
    { Name: 'Wallnut', Probability: 'Peashooter' },
  ];

  it('opens a probability pool in probability mode and draws its chart', async () => {
    const wrapper = await showPacketPage({ PacketBank: { Method: 'Rain', $PresetPacket: probabilityPool } });
    await vi.waitFor(() => expect(wrapper.findAll('.chart-row')).toHaveLength(3));
    expect(wrapper.findAll('.chart-row').map((row) => row.text())).toEqual(['豌豆*50%X', '坚果↑X', '向日葵50%X']);
    expect(wrapper.find('.pool-mode .is-active').text()).toBe('概率模式');
  });

  it('converts to weights when switched to weight mode', async () => {
    vi.spyOn(confirm, 'confirmWarning').mockResolvedValue(true);
    const wrapper = await showPacketPage({ PacketBank: { Method: 'Conveyor', $PresetPacket: probabilityPool } });
    await click(wrapper, '.pool-mode .el-radio-button:first-child input');
    await vi.waitFor(() => expect(wrapper.find('.weight-table').exists()).toBe(true));
    expect(bank().$PresetPacket).toEqual([
      { Name: 'Peashooter', Weight: 1 },
      { Name: 'Wallnut', Weight: 1 },
      { Name: 'Sunflower', Weight: 2 },
    ]);
  });

  it('takes the mode again when the store replaces the document', async () => {
    const wrapper = await showPacketPage({ PacketBank: { Method: 'Conveyor', $PresetPacket: probabilityPool } });
    context.data = { PacketBank: { Method: 'Conveyor', $PresetPacket: [{ Name: 'Peashooter', Weight: 4 }] } };
    await flushPromises();
    expect(wrapper.find('.pool-mode .is-active').text()).toBe('权重模式');
    expect(wrapper.find('.weight-table').exists()).toBe(true);
  });

  it('shows the weight rows with their balance cells', async () => {
    const wrapper = await showPacketPage({
      PacketBank: { Method: 'Conveyor', $PresetPacket: [{ Name: 'Peashooter', Weight: 5, MinNum: 0, MinMagnification: 2, Override: { Hp: 1 } }] },
    });
    const cells = wrapper.findAll('.weight-table tbody td').map((cell) => cell.text());
    expect(cells.slice(0, 6)).toEqual(['豌豆', '5', '无限制', '无', '无限制', '2']);
    expect(wrapper.find('.weight-edit').classes()).toContain('el-button--primary');
    await click(wrapper, '.weight-copy');
    expect(bank().$PresetPacket).toEqual([
      { Name: 'Peashooter', Weight: 5, MinNum: 0, MinMagnification: 2, Override: { Hp: 1 } },
      { Name: 'Peashooter', Weight: 5, MinNum: 0, MinMagnification: 2 },
    ]);
  });

  it.each([
    ['probability', [{ Name: 'Peashooter', Probability: 50 }, null], '.chart-row'],
    ['weight', [{ Name: 'Peashooter', Weight: 1 }, 'x'], '.weight-table tbody tr'],
  ])('shows a %s pool with an entry that is no record and keeps that entry', async (_mode, pool, rows) => {
    const wrapper = await showPacketPage({ PacketBank: { Method: 'Conveyor', $PresetPacket: pool as never } });
    await vi.waitFor(() => expect(wrapper.findAll(rows)).toHaveLength(2));
    expect(bank().$PresetPacket).toEqual(pool);
  });

  const many = <T>(make: (at: number) => T) => Array.from({ length: 120 }, (_, at) => make(at));
  it.each([
    ['weight pool', { Method: 'Conveyor', $PresetPacket: many((at) => ({ Name: 'Peashooter', Weight: at + 1 })) }, '.weight-table tbody tr'],
    ['probability pool', { Method: 'Rain', $PresetPacket: many((at) => ({ Name: `P${at}`, Probability: -1 })) }, '.chart-row'],
    ['priority list', { Method: 'Conveyor', ConveyorPreset: { PacketPrioritySpawnList: many(() => ({ PacketName: 'Sunflower' })) } }, '.conveyor-priority .card-cell'],
    ['preset deck', { Method: 'Preset', Value: many(() => ({ PacketName: 'Sunflower' })) }, '.seed-bank .card-cell'],
  ])('draws a long %s a page at a time', async (_list, packetBank, rows) => {
    const wrapper = await showPacketPage({ PacketBank: packetBank });
    await vi.waitFor(() => expect(wrapper.findAll(rows)).toHaveLength(50));
    expect(wrapper.find('.list-pager').exists()).toBe(true);
  });

  it('shows the last page, where a copied row went', async () => {
    const wrapper = await showPacketPage({ PacketBank: { Method: 'Conveyor', $PresetPacket: many((at) => ({ Name: 'Peashooter', Weight: at + 1 })) } });
    await click(wrapper, '.weight-copy');
    const weights = wrapper.findAll('.weight-table tbody tr td:nth-child(2)').map((cell) => cell.text());
    expect(weights).toEqual([...many((at) => String(at + 1)).slice(100), '1']);
    expect((bank().$PresetPacket as unknown[]).at(-1)).toEqual({ Name: 'Peashooter', Weight: 1 });
  });

  it('shows a pool of a shape it cannot edit read-only', async () => {
    const wrapper = await showPacketPage({ PacketBank: { Method: 'Conveyor', $PresetPacket: { Name: 'x' } as never } });
    expect(wrapper.find('.preset-packet .unknown-section').exists()).toBe(true);
    expect(bank().$PresetPacket).toEqual({ Name: 'x' });
  });
});
