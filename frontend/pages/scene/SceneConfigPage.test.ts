import { enableAutoUnmount, flushPromises, type VueWrapper } from '@vue/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { nextTick } from 'vue';
import { ElMessage } from 'element-plus';
import { contextManager } from '../../document/ContextManager';
import type { LevelDocument } from '../../document/types';
import { testOptions, testTemplates, useTestResources } from '../../testing/fixtureResources';
import { mountPage } from '../../testing/mountPage';
import SceneConfigPage from './SceneConfigPage.vue';
// The page loads the override editor when first opened; loaded with this file, it opens at once.
// Imported rather than loaded in a hook: on a busy machine loading its modules can outlast a
// hook's time limit, which failed the whole file; a file's imports have none.
import '../../editors/AttributeTemplateEditorDialog.vue';

const context = contextManager.context;

// Hooks run last-registered first: the page unmounts before the body is cleared.
afterEach(() => {
  document.body.replaceChildren();
  vi.restoreAllMocks();
});
enableAutoUnmount(afterEach);

function showScenePage(level: LevelDocument, mobile = false): Promise<VueWrapper> {
  const options = testOptions();
  useTestResources(
    {
      ...options,
      map: [
        { value: 'Frontlawn', label: '前院', size: '9x5' },
        { value: 'Yard', label: '小院', size: '7x4' },
        { value: 'Sized', label: '无尺寸' },
        { value: 'Odd', label: '怪尺寸', size: 'axb' },
      ],
      vaseType: [
        { value: 'Normal', label: '普通罐子', emptyDisplay: '随机生成', color: '#8d6e63' },
        { value: 'Zombie', label: '僵尸罐子', emptyDisplay: '随机僵尸', color: '#9254de' },
      ],
      item: [{ value: 'Shovel', label: '铲子', kind: 5 }],
    },
    { ...testTemplates(), classTypeComputed: { card: [{ class: 'plantCard', located: ['Peashooter'] }] } },
  );
  return mountPage(SceneConfigPage, { document: level, mobile });
}

const cell = (wrapper: VueWrapper, column: number, row: number) => wrapper.find(`.el-tab-pane:not([style*="none"]) [data-cell="${column},${row}"]`);
const shownCells = (wrapper: VueWrapper) => wrapper.findAll('.el-tab-pane:not([style*="none"]) .scene-cell');

async function choose(wrapper: VueWrapper, selector: string, label: string): Promise<void> {
  await wrapper.find(`${selector} .el-select__wrapper`).trigger('click');
  await nextTick();
  // Every select keeps its list at the end of the body; the input names its own.
  const list = document.getElementById(wrapper.find(`${selector} input`).attributes('aria-controls')!);
  const option = [...list!.querySelectorAll('.el-select-dropdown__item')].find((item) => item.textContent === label);
  (option as HTMLElement).click();
  await flushPromises();
}

async function switchTab(wrapper: VueWrapper, label: string): Promise<void> {
  const tab = wrapper.findAll('.el-tabs__item').find((item) => item.text() === label);
  await tab!.trigger('click');
  await flushPromises();
}

describe('SceneConfigPage', () => {
  it('fills its defaults over an empty level without marking it as changed, and draws the lawn', async () => {
    const wrapper = await showScenePage({});
    expect(context.data).toEqual({
      PreSpawn: { Packet: [] },
      IZMManager: { Shuffle: true },
      VaseManager: { Vase: [], Shuffle: false, VaseFill: [] },
      LookStarManager: { Open: false, Check: [] },
    });
    expect(context.hasChanges).toBe(false);
    expect(wrapper.find('.section-title-text').text()).toBe('预放置编辑');
    expect(wrapper.findAll('.el-tabs__item').map((tab) => tab.text())).toEqual(['预放置编辑', '砸罐子编辑', '观星编辑']);
    expect(wrapper.find('.scene-map').text()).toBe('当前地图：前院 (列1-9，行1-5)');
    expect(shownCells(wrapper)).toHaveLength(45);
  });

  it.each<[string, unknown, number, string]>([
    ['a map of another size', 'Frontlawn', 45, '当前地图：前院 (列1-9，行1-5)'],
    ['a map without a size keeps the lawn', 'Sized', 28, '当前地图：无尺寸 (列1-7，行1-4)'],
    ['a size without numbers gives 9 × 5', 'Odd', 45, '当前地图：怪尺寸 (列1-9，行1-5)'],
    ['an unknown map keeps both', 'Nowhere', 28, '当前地图：小院 (列1-7，行1-4)'],
  ])('after a 7 × 4 lawn, %s: the line names the lawn that every tab draws', async (_, map, cells, line) => {
    const wrapper = await showScenePage({ Map: 'Yard' });
    expect(shownCells(wrapper)).toHaveLength(28);
    context.data.Map = map as string;
    await flushPromises();
    expect(shownCells(wrapper)).toHaveLength(cells);
    expect(wrapper.find('.scene-map').text()).toBe(line);
    for (const tab of ['砸罐子编辑', '观星编辑']) {
      await switchTab(wrapper, tab);
      expect(shownCells(wrapper)).toHaveLength(cells);
    }
  });

  it.each([
    ['a map without a size', 'Sized', '当前地图：无尺寸 (列1-9，行1-5)'],
    ['a size without numbers', 'Odd', '当前地图：怪尺寸 (列1-9，行1-5)'],
  ])('opened on %s, every tab draws the 9 × 5 lawn its line names', async (_, map, line) => {
    const wrapper = await showScenePage({ Map: map });
    expect(wrapper.find('.scene-map').text()).toBe(line);
    for (const tab of ['预放置编辑', '砸罐子编辑', '观星编辑']) {
      await switchTab(wrapper, tab);
      expect(shownCells(wrapper)).toHaveLength(45);
    }
  });

  it('places, removes and picks cards; a cell without a chosen card only warns', async () => {
    const warning = vi.spyOn(ElMessage, 'warning');
    const wrapper = await showScenePage({});
    await cell(wrapper, 3, 2).trigger('click');
    expect(warning).toHaveBeenCalledWith('请先选择要放置的卡牌');
    await choose(wrapper, '.prespawn-card', '豌豆');
    await cell(wrapper, 3, 2).trigger('click');
    await cell(wrapper, 3, 2).trigger('click');
    await cell(wrapper, 1, 1).trigger('click');
    expect(context.data.PreSpawn?.Packet).toEqual([
      { GridPos: [3, 2], Name: 'Peashooter' },
      { GridPos: [3, 2], Name: 'Peashooter' },
      { GridPos: [1, 1], Name: 'Peashooter' },
    ]);
    expect(cell(wrapper, 3, 2).findAll('.scene-tag').map((tag) => tag.text())).toEqual(['豌豆', '豌豆']);
    await cell(wrapper, 3, 2).find('.scene-item').trigger('click');
    expect(context.data.PreSpawn?.Packet).toHaveLength(2);
    expect(context.hasChanges).toBe(true);
  });

  it('saves the override into the picked card, and only while it is still placed', async () => {
    const success = vi.spyOn(ElMessage, 'success');
    const wrapper = await showScenePage({ PreSpawn: { Packet: [{ GridPos: [2, 2], Name: 'Sunflower', CharacterOverride: { Health: 1 } }] } });
    await cell(wrapper, 2, 2).find('.scene-item').trigger('click', { shiftKey: true });
    expect(wrapper.find('.prespawn-override').classes()).toContain('el-button--warning');
    await wrapper.find('.prespawn-override').trigger('click');
    await vi.waitFor(() => expect(wrapper.findComponent({ name: 'AttributeTemplateEditorDialog' }).exists()).toBe(true));
    const dialog = wrapper.findComponent({ name: 'AttributeTemplateEditorDialog' });
    dialog.vm.$emit('save', { Health: 7, Speed: null });
    await flushPromises();
    expect(success).toHaveBeenLastCalledWith('已更新选中植物及属性覆盖预设');
    expect(context.data.PreSpawn?.Packet).toEqual([{ GridPos: [2, 2], Name: 'Sunflower', CharacterOverride: { Health: 7 } }]);

    await cell(wrapper, 2, 2).find('.scene-item').trigger('click');
    dialog.vm.$emit('save', { Health: 9 });
    await flushPromises();
    expect(success).toHaveBeenLastCalledWith('属性覆盖保存成功，可以继续放置卡牌');
    await cell(wrapper, 4, 1).trigger('click');
    expect(context.data.PreSpawn?.Packet).toEqual([{ GridPos: [4, 1], Name: 'Sunflower', CharacterOverride: { Health: 9 } }]);
  });

  it('releases a pick whose document was replaced', async () => {
    const success = vi.spyOn(ElMessage, 'success');
    const level: LevelDocument = { PreSpawn: { Packet: [{ GridPos: [2, 2], Name: 'Sunflower' }] } };
    const wrapper = await showScenePage(structuredClone(level));
    await cell(wrapper, 2, 2).find('.scene-item').trigger('click', { shiftKey: true });
    await wrapper.find('.prespawn-override').trigger('click');
    await vi.waitFor(() => expect(wrapper.findComponent({ name: 'AttributeTemplateEditorDialog' }).exists()).toBe(true));
    // A snapshot restore replaces the document without a file being loaded.
    context.data = structuredClone(level);
    await flushPromises();
    wrapper.findComponent({ name: 'AttributeTemplateEditorDialog' }).vm.$emit('save', { Health: 7 });
    await flushPromises();
    expect(success).toHaveBeenLastCalledWith('属性覆盖保存成功，可以继续放置卡牌');
    expect(context.data).toEqual(level);
  });

  it('turns the modes on through the finish method; turning one on turns the other off', async () => {
    const wrapper = await showScenePage({ FinishMethod: 'IZM' });
    expect(wrapper.find('.izm-mode .mode-switch .el-switch').classes()).toContain('is-checked');
    await wrapper.find('.izm-mode .mode-switch .el-switch').trigger('click');
    expect(context.data.FinishMethod).toBe('IZM');
    expect(wrapper.find('.izm-mode .mode-shuffle').exists()).toBe(false);
    await switchTab(wrapper, '砸罐子编辑');
    expect(wrapper.find('.section-title-text').text()).toBe('砸罐子编辑');
    expect(wrapper.find('.izm-mode .mode-switch').exists()).toBe(false);
    await wrapper.find('.vase-mode .mode-switch .el-switch').trigger('click');
    await flushPromises();
    expect(context.data.FinishMethod).toBe('Vase');
    expect(wrapper.find('.vase-mode .mode-shuffle').exists()).toBe(true);
    await switchTab(wrapper, '预放置编辑');
    expect(wrapper.find('.izm-mode .mode-switch .el-switch').classes()).not.toContain('is-checked');
  });

  it('places vases with their type’s empty label and colour, and picks a vase without resetting its content', async () => {
    const wrapper = await showScenePage({ FinishMethod: 'Vase' });
    await switchTab(wrapper, '砸罐子编辑');
    await choose(wrapper, '.vase-type', '僵尸罐子');
    await cell(wrapper, 1, 1).trigger('click');
    await choose(wrapper, '.vase-content', '豌豆');
    await cell(wrapper, 2, 1).trigger('click');
    expect(context.data.VaseManager?.Vase).toEqual([
      { GridPos: [1, 1], Type: 'Zombie' },
      { GridPos: [2, 1], Type: 'Zombie', PacketName: 'Peashooter' },
    ]);
    const tag = cell(wrapper, 1, 1).find('.scene-tag');
    expect(tag.text()).toBe('随机僵尸');
    expect(tag.attributes('style')).toContain('--tag-color: #9254de');
    await choose(wrapper, '.vase-type', '普通罐子');
    await cell(wrapper, 2, 1).find('.scene-item').trigger('click', { shiftKey: true });
    await flushPromises();
    expect(wrapper.find('.vase-type').text()).toContain('僵尸罐子');
    expect(wrapper.find('.vase-content').text()).toContain('豌豆');
  });

  it('keeps the vase and look-star grids inert while their modes are off', async () => {
    const wrapper = await showScenePage({});
    await switchTab(wrapper, '观星编辑');
    expect(wrapper.find('.el-tab-pane:not([style*="none"]) .scene-table').classes()).toContain('is-disabled');
    await wrapper.find('.lookstar-switch .el-switch').trigger('click');
    await flushPromises();
    expect(context.data.LookStarManager?.Open).toBe(true);
    await choose(wrapper, '.lookstar-card', '铲子');
    await cell(wrapper, 5, 5).trigger('click');
    expect(context.data.LookStarManager?.Check).toEqual([{ GridPos: [5, 5], PacketName: 'Shovel' }]);
  });

  it('gives the card selects their phone width on the mobile platform', async () => {
    const wrapper = await showScenePage({}, true);
    expect(wrapper.find<HTMLElement>('.prespawn-card').element.style.width).toBe('240px');
  });

  it('shows a crowded cell’s first cards and the count of the rest, which opens them all to remove or pick', async () => {
    const packets = Array.from({ length: 7 }, (_, at) => ({ GridPos: [2, 3] as [number, number], Name: at === 5 ? 'Peashooter' : 'Sunflower' }));
    const wrapper = await showScenePage({ PreSpawn: { Packet: packets } });
    expect(cell(wrapper, 2, 3).findAll('.scene-tag')).toHaveLength(3);
    expect(cell(wrapper, 2, 3).find('.scene-more').text()).toBe('+4');
    await cell(wrapper, 2, 3).find('.scene-more').trigger('click');
    await vi.waitFor(() => expect(document.querySelectorAll('.scene-cell-dialog .scene-tag')).toHaveLength(7));
    expect(document.querySelector('.scene-cell-dialog .el-dialog__title')?.textContent).toBe('列2，行3：共 7 项');
    const items = () => [...document.querySelectorAll<HTMLElement>('.scene-cell-dialog .scene-item')];
    items()[5].dispatchEvent(new MouseEvent('click', { bubbles: true, shiftKey: true }));
    await flushPromises();
    expect(wrapper.find('.prespawn-card').text()).toContain('豌豆');
    items()[6].click();
    await flushPromises();
    expect(context.data.PreSpawn?.Packet).toHaveLength(6);
    expect(items()).toHaveLength(6);
  });

  // Picking such an entry with Shift chooses nothing: the tab's select keeps its placeholder.
  it.each<[string, string, LevelDocument, string, string]>([
    ['a card without a name', '预放置编辑', { PreSpawn: { Packet: [{ GridPos: [2, 2], Name: null as never }] } }, '{"GridPos":[2,2],"Name":null}', '.prespawn-card'],
    [
      'a vase whose content is null',
      '砸罐子编辑',
      { FinishMethod: 'Vase', VaseManager: { Vase: [{ GridPos: [2, 2], Type: 'Zombie', PacketName: null as never }], Shuffle: false, VaseFill: [] } },
      '{"GridPos":[2,2],"Type":"Zombie","PacketName":null}',
      '.vase-type',
    ],
    [
      'a look-star card named by a number',
      '观星编辑',
      { LookStarManager: { Open: true, Check: [{ GridPos: [2, 2], PacketName: 5 as never }] } },
      '{"GridPos":[2,2],"PacketName":5}',
      '.lookstar-card',
    ],
  ])('shows %s as an entry it cannot edit, keeps it, and still removes it', async (_, tab, level, text, select) => {
    const wrapper = await showScenePage(structuredClone(level));
    await switchTab(wrapper, tab);
    const placeholder = wrapper.find(select).text();
    const tag = cell(wrapper, 2, 2).find('.scene-tag');
    expect(tag.text()).toBe(`无法编辑的数据，保存时原样保留：${text}`);
    expect(tag.classes()).toContain('is-unknown');
    await cell(wrapper, 2, 2).find('.scene-item').trigger('click', { shiftKey: true });
    await flushPromises();
    expect(wrapper.find(select).text()).toBe(placeholder);
    expect(context.data).toEqual({ ...context.data, ...level });
    await cell(wrapper, 2, 2).find('.scene-item').trigger('click');
    expect(cell(wrapper, 2, 2).find('.scene-tag').exists()).toBe(false);
  });

  it('shows on a lawn behind another tab the edits made meanwhile once its tab is back', async () => {
    const vase = (column: number) => ({ GridPos: [column, 1] as [number, number], Type: 'Zombie' });
    const wrapper = await showScenePage({ FinishMethod: 'Vase', VaseManager: { Vase: [vase(1), vase(1), vase(2)], Shuffle: false, VaseFill: [] } });
    const occupied = () => shownCells(wrapper).filter((each) => each.find('.scene-item').exists()).map((each) => each.attributes('data-cell'));
    const vases = () => (context.data.VaseManager as { Vase: unknown[] }).Vase;
    await switchTab(wrapper, '砸罐子编辑');
    expect(occupied()).toEqual(['1,1', '2,1']);
    await switchTab(wrapper, '预放置编辑');
    vases().push(vase(3));
    await flushPromises();
    await switchTab(wrapper, '砸罐子编辑');
    expect(occupied()).toEqual(['1,1', '2,1', '3,1']);
    await switchTab(wrapper, '预放置编辑');
    (context.data.VaseManager as { Vase: unknown[] }).Vase = [vase(4)];
    await flushPromises();
    await switchTab(wrapper, '砸罐子编辑');
    expect(occupied()).toEqual(['4,1']);
  });

  it('shows a record it cannot edit read-only and keeps it', async () => {
    const wrapper = await showScenePage({ PreSpawn: [1, 2] as never });
    expect(wrapper.find('.unknown-section').exists()).toBe(true);
    expect(context.data.PreSpawn).toEqual([1, 2]);
  });
});
