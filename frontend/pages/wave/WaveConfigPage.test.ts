import { enableAutoUnmount, flushPromises, type VueWrapper } from '@vue/test-utils';
import { ElMessage, ElMessageBox } from 'element-plus';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { contextManager } from '../../document/ContextManager';
import type { LevelDocument, WaveEntry } from '../../document/types';
import { clipboardOf } from '../../editors/Clipboard';
import { installFakeHost } from '../../testing/fakeHost';
import { testOptions, useTestResources } from '../../testing/fixtureResources';
import { reachedNumber, silenceMessages } from '../../testing/interactions';
import { mountPage } from '../../testing/mountPage';
import WaveConfigPage from './WaveConfigPage.vue';

enableAutoUnmount(afterEach);
beforeEach(() => {
  silenceMessages('success', 'warning');
  for (const kind of ['spawn', 'dynamicSpawn', 'event']) clipboardOf(kind).clear();
});
afterEach(() => vi.restoreAllMocks());

function show(document: LevelDocument): Promise<VueWrapper> {
  useTestResources({ ...testOptions(), map: [{ value: 'Frontlawn', size: '9x5' }], zombie: [{ value: 'Basic', label: '普通', wavePointCost: 100 }] });
  return mountPage(WaveConfigPage, { document });
}

const manager = () => contextManager.context.data.WaveManager as { Wave: WaveEntry[]; FlagWaveInterval: number } & Record<string, unknown>;
const click = async (wrapper: VueWrapper, selector: string) => {
  await wrapper.find(selector).trigger('click');
  await flushPromises();
};

describe('WaveConfigPage', () => {
  it('shows the defaults of a level without WaveManager, unchanged, with the empty-list note', async () => {
    const wrapper = await show({});
    expect(manager()).toEqual({
      BeginCol: 6,
      SpawnColStart: 10,
      SpawnColEnd: 20,
      FlagZombie: 'ZombieFlag',
      MinNextWaveHealthPercentage: 0.1,
      MaxNextWaveHealthPercentage: 0.15,
      SpawnOverride: {},
      Wave: [],
      FlagWaveInterval: 1,
    });
    expect(contextManager.context.hasChanges).toBe(false);
    expect(wrapper.find('.wave-empty').text()).toBe('暂无出怪配置，点击 “+” 号开始添加波次');
    expect(wrapper.find('.wave-add-first').attributes('title')).toBe('添加新波次');
    expect(wrapper.find('.spawn-override').text()).toBe('默认属性覆盖');
  });

  it('shows a stored fraction as a rounded percentage and stores the entered one as a fraction', async () => {
    const wrapper = await show({ WaveManager: { MinNextWaveHealthPercentage: 0.125, SpawnOverride: { a: 1, b: 2, c: 3 } } });
    const input = await reachedNumber(wrapper, '.wave-MinNextWaveHealthPercentage');
    expect(input.element.value).toBe('13');
    await input.setValue('12');
    await input.trigger('change');
    expect(manager().MinNextWaveHealthPercentage).toBe(0.12);
    expect(wrapper.find('.spawn-override').text()).toBe('默认属性覆盖 (3)');
    expect(wrapper.find('.spawn-override').classes()).toContain('el-button--warning');
  });

  it('adds a wave from the "+" button, places a spawn on a row and shows its card on that row', async () => {
    const wrapper = await show({});
    await click(wrapper, '.wave-add-first');
    expect(manager().Wave).toHaveLength(1);
    expect(wrapper.find('.wave-title').text()).toBe('第 1 波出怪');
    expect(wrapper.findAll('.row-header').map((header) => header.text())).toEqual(['第1行', '第2行', '第3行', '第4行', '第5行', '随机行']);
    await click(wrapper, '.row-header[data-row="3"]');
    expect(ElMessage.warning).toHaveBeenCalledWith('请先选择僵尸');
    const currentWave = manager().Wave[0];
    currentWave.Spawn = [{ Zombie: 'Basic', Num: 2, Line: 3 }];
    await flushPromises();
    expect(wrapper.find('.spawn-card').text()).toContain('普通');
    expect(wrapper.find('.spawn-card').attributes('style')).toContain('translateY(-150px)');
  });

  it('shows pennants and moves a row down with "下一行"', async () => {
    const wrapper = await show({ WaveManager: { Wave: Array.from({ length: 20 }, () => ({})), FlagWaveInterval: 5 } });
    expect(wrapper.findAll('.wave-number')).toHaveLength(16);
    expect(wrapper.findAll('.wave-pennant').map((pennant) => pennant.text())).toEqual(['1', '2', '3']);
    await click(wrapper, '.wave-number[data-wave="3"]');
    await click(wrapper, '.wave-next-row');
    expect(wrapper.find('.wave-number--current').text()).toBe('19');
  });

  it('regroups the list through the settings dialog', async () => {
    const wrapper = await show({ WaveManager: { Wave: [{}, {}], FlagWaveInterval: 1 } });
    await click(wrapper, '.wave-settings-open');
    await vi.waitFor(() => expect(document.querySelector('.adjust-confirm')).not.toBeNull());
    (document.querySelector('.adjust-confirm') as HTMLElement).click();
    await flushPromises();
    expect(manager().Wave).toEqual([{}, {}]);
    expect(manager().FlagWaveInterval).toBe(1);
    expect(contextManager.context.hasChanges).toBe(true);
  });

  it('loads the distribution tool and the find dialog when first opened, and stores the waves they hand back', async () => {
    installFakeHost({ load_zombie_distribution_templates: () => [] });
    vi.spyOn(ElMessageBox, 'confirm').mockResolvedValue('confirm' as never);
    const wrapper = await show({ WaveManager: { Wave: [{ Spawn: [{ Zombie: 'Basic', Line: 2 }] }, { Spawn: [] }], FlagWaveInterval: 2 } });
    expect(document.querySelector('.distribution-tool, .advanced-find')).toBeNull();
    await click(wrapper, '.wave-distribution-open');
    // The tools are chunks of their own: their first load may take a while on a busy machine.
    await vi.waitFor(() => expect(document.querySelector('.distribution-tool')).not.toBeNull());
    await click(wrapper, '.wave-find-open');
    await vi.waitFor(() => expect(document.querySelector('.advanced-find .find-result-label')?.textContent).toBe('普通'));
    (document.querySelector('.advanced-find .find-delete-all') as HTMLElement).click();
    await vi.waitFor(() => expect(manager().Wave).toEqual([{ Spawn: [] }, { Spawn: [] }]));
    expect(contextManager.context.hasChanges).toBe(true);
  });

  it('asks before removing the current wave', async () => {
    const confirm = vi.spyOn(ElMessageBox, 'confirm').mockResolvedValue('confirm' as never);
    const wrapper = await show({ WaveManager: { Wave: [{ Spawn: [] }, {}], FlagWaveInterval: 2 } });
    await click(wrapper, '.wave-remove');
    await vi.waitFor(() => expect(manager().Wave).toHaveLength(1));
    expect(confirm).toHaveBeenCalledWith(expect.objectContaining({ children: '确定删除该波次？' }), '确认删除', expect.anything());
    expect(manager().FlagWaveInterval).toBe(1);
  });
});

describe('WaveConfigPage: the lawn', () => {
  it.each([
    ['a map of 6 rows', 'Roof', 6],
    ['an empty Map as the front lawn', '', 5],
    ['an unknown map', 'Nowhere', 5],
  ])('%s', async (_case, map, rows) => {
    useTestResources({ ...testOptions(), map: [{ value: 'Frontlawn', size: '9x5' }, { value: 'Roof', size: '9x6' }] });
    const wrapper = await mountPage(WaveConfigPage, { document: { Map: map, WaveManager: { Wave: [{}] } } });
    expect(wrapper.findAll('.row-header')).toHaveLength(rows + 1);
  });
});

describe('WaveConfigPage: the expanded strip', () => {
  it('draws only the lines on screen and toggles back with a double click', async () => {
    const wrapper = await show({ WaveManager: { Wave: Array.from({ length: 2000 }, () => ({})), FlagWaveInterval: 10 } });
    await wrapper.find('.wave-number--current').trigger('dblclick');
    await flushPromises();
    const shown = wrapper.findAll('.wave-number').length;
    expect(shown).toBeGreaterThan(16);
    expect(shown).toBeLessThanOrEqual(9 * 16);
    expect(wrapper.find('.wave-prev').exists()).toBe(false);
    await wrapper.find('.wave-number--current').trigger('dblclick');
    await flushPromises();
    expect(wrapper.findAll('.wave-number')).toHaveLength(16);
  });
});

describe('WaveConfigPage: values of another shape', () => {
  const keptWaves = () => {
    const kept = contextManager.context.data.WaveManager as unknown;
    return Array.isArray(kept) ? kept : (kept as Record<string, unknown>).Wave;
  };

  it.each([
    ['a WaveManager that is a list', { WaveManager: [1, 2] }, [1, 2]],
    ['a Wave that is a text', { WaveManager: { Wave: 'x' } }, 'x'],
  ])('shows %s read-only and never replaces it', async (_case, level, kept) => {
    const wrapper = await show(level as never);
    expect(wrapper.find('.unknown-section').exists()).toBe(true);
    expect(wrapper.find('.wave-add-first').exists()).toBe(false);
    expect(keptWaves()).toEqual(kept);
  });

  it("keeps a wave's Spawn and Dynamic of another shape and adds nothing into them", async () => {
    const wrapper = await show({ WaveManager: { Wave: [{ Spawn: 'odd', Dynamic: { ZombiePool: 7 } }] } } as never);
    expect(wrapper.findAll('.unknown-section')).toHaveLength(2);
    await wrapper.find('.pool-paste').trigger('click');
    expect(keptWaves()).toEqual([{ Spawn: 'odd', Dynamic: { ZombiePool: 7 } }]);
  });
});
