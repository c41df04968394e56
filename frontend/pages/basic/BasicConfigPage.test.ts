import { enableAutoUnmount, type VueWrapper } from '@vue/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { nextTick } from 'vue';
import { contextManager } from '../../document/ContextManager';
import { fileManager } from '../../document/FileManager';
import type { LevelDocument } from '../../document/types';
import { testOptions, useTestResources } from '../../testing/fixtureResources';
import { reachedNumber } from '../../testing/interactions';
import { mountPage } from '../../testing/mountPage';
import BasicConfigPage from './BasicConfigPage.vue';

const context = contextManager.context;

enableAutoUnmount(afterEach);
afterEach(() => document.body.replaceChildren());

function showBasicPage(document: LevelDocument, mobile = false): Promise<VueWrapper> {
  useTestResources({ ...testOptions(), map: [{ value: 'Frontlawn', label: '前院' }], bgm: [] });
  return mountPage(BasicConfigPage, { document, mobile });
}

const field = (wrapper: VueWrapper, selector: string) => wrapper.find(`${selector} input, ${selector} textarea`).element as HTMLInputElement;
const disabled = (wrapper: VueWrapper, selector: string) => field(wrapper, selector).disabled;

describe('BasicConfigPage', () => {
  it('fills every default over an empty level without marking it as changed', async () => {
    await showBasicPage({});
    expect(context.data).toEqual({
      LevelName: '示例关卡 - 1',
      Description: '这是一个示例关卡',
      FinishMethod: 'Wave',
      FogManager: { Open: false, BeginColumn: 0 },
      StormOpen: false,
      MowerUse: true,
      Map: 'Frontlawn',
      BGM: 'Frontlawn',
      SunManager: { Open: true, Begin: 300, SpawnInterval: 6, SpawnNum: 50, MovingMethod: 'Land' },
    });
    expect(context.hasChanges).toBe(false);
  });

  it('shows its texts and the stored values, and leaves a complete level as it was', async () => {
    const level: LevelDocument = {
      LevelName: '<b>夜</b>',
      Description: '',
      FinishMethod: 'Unknown',
      Map: 'Frontlawn',
      BGM: 'Silence',
      StormOpen: 'yes' as never,
      MowerUse: false,
      SunManager: { Open: true, Begin: 125, SpawnInterval: 0.05, SpawnNum: 0, MovingMethod: 'Sky' },
      FogManager: { Open: true, BeginColumn: 3.5 },
    };
    const wrapper = await showBasicPage(level);
    expect(context.data).toEqual(level);
    expect(context.hasChanges).toBe(false);
    expect(wrapper.find('.page-title').text()).toBe('基础配置');
    expect(wrapper.find('.page-description').text()).toBe('配置关卡的基础内容和显示信息');
    expect(wrapper.findAll('.section-title-text').map((title) => title.text())).toEqual(['关卡配置', '地图配置', '阳光配置']);
    expect(wrapper.findAll('.labelled-switch').map((control) => control.text())).toEqual([
      '启用迷雾：',
      '启用暴风雨场景：',
      '启用小推车：',
      '启用生成阳光：',
    ]);
    expect(field(wrapper, '.level-name').value).toBe('<b>夜</b>');
    expect(field(wrapper, '.sun-count').value).toBe('0');
    expect(field(wrapper, '.fog-begin-column').value).toBe('3.5');
    expect(field(wrapper, '.sun-interval').getAttribute('step')).toBe('0.1');
    expect(field(wrapper, '.sun-begin').getAttribute('step')).toBe('1');
    expect(wrapper.find('.finish-method').text()).toContain('Unknown');
    expect(wrapper.find('.storm-switch .el-switch').classes()).not.toContain('is-checked');
  });

  it('disables the production settings while sun production is off, but not the initial sun', async () => {
    const wrapper = await showBasicPage({ SunManager: { Open: false } });
    expect(['.sun-begin', '.sun-interval', '.sun-count', '.sun-moving-method'].map((selector) => disabled(wrapper, selector))).toEqual([
      false,
      true,
      true,
      true,
    ]);
  });

  it('shows the fog column only while fog is on, and keeps it when fog is turned off', async () => {
    const wrapper = await showBasicPage({});
    expect(wrapper.find('.fog-begin-column').exists()).toBe(false);
    await wrapper.find('.fog-switch .el-switch').trigger('click');
    expect(context.hasChanges).toBe(true);
    expect(field(wrapper, '.fog-begin-column').value).toBe('0.0');
    context.data.FogManager!.BeginColumn = 2.5;
    await wrapper.find('.fog-switch .el-switch').trigger('click');
    expect(wrapper.find('.fog-begin-column').exists()).toBe(false);
    expect(context.data.FogManager).toEqual({ Open: false, BeginColumn: 2.5 });
  });

  it('marks the document as changed as soon as the user types, and clamps only then', async () => {
    const wrapper = await showBasicPage({ SunManager: { SpawnNum: 0 } });
    const count = (await reachedNumber(wrapper, '.sun-count')).element;
    count.value = '-3';
    count.dispatchEvent(new Event('input'));
    expect(context.data.SunManager!.SpawnNum).toBe(1);
    expect(context.hasChanges).toBe(true);
  });

  it('fills the defaults after "dataLoaded" without marking the document, also when not loading', async () => {
    await showBasicPage({ LevelName: 'a' });
    contextManager.setLoading(true);
    context.data = { Map: 'Rooftop' };
    contextManager.setLoading(false);
    contextManager.resetChanges();
    fileManager.emit('dataLoaded', context.data);
    await nextTick();
    expect(context.data).toMatchObject({ Map: 'Rooftop', LevelName: '示例关卡 - 1', SunManager: { Begin: 300 } });
    expect(context.hasChanges).toBe(false);
  });

  it('shows no header on the mobile platform', async () => {
    const wrapper = await showBasicPage({}, true);
    expect(wrapper.find('.page-header').exists()).toBe(false);
    expect(wrapper.findAll('.section-card')).toHaveLength(3);
  });
});
