import { enableAutoUnmount, flushPromises, type VueWrapper } from '@vue/test-utils';
import { ElMessageBox } from 'element-plus';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { contextManager } from '../../document/ContextManager';
import type { LevelDocument } from '../../document/types';
import { clipboardOf } from '../../editors/Clipboard';
import EventDialog from '../../editors/entryList/EventDialog.vue';
import TemplateObjectEditDialog from '../../editors/TemplateObjectEditDialog.vue';
import { useTestResources } from '../../testing/fixtureResources';
import { mountPage } from '../../testing/mountPage';
import { PAGE_SIZE } from '../../widgets/lists/usePagedList';
import EventConfigPage from './EventConfigPage.vue';
import { clickOn as click, silenceMessages, succeeded } from '../../testing/interactions';

const context = contextManager.context;
const E1 = { EventName: 'One', Value: { a: 1 } };
const E2 = { EventName: 'Two', Value: {} };

enableAutoUnmount(afterEach);
beforeEach(() => {
  silenceMessages('success');
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
  clipboardOf('event').clear();
});
afterEach(() => vi.restoreAllMocks());

function showEventPage(level: LevelDocument): Promise<VueWrapper> {
  useTestResources();
  return mountPage(EventConfigPage, { document: level });
}

const events = () => context.data.Event as Record<string, unknown[]>;
const editor = (wrapper: VueWrapper) => wrapper.findComponent(TemplateObjectEditDialog);

describe('EventConfigPage', () => {
  it('fills the three lists over a text without marking a change, and shows the tabs', async () => {
    const wrapper = await showEventPage({ Event: 'x' as never });
    expect(context.data.Event).toEqual({ EventInit: [], EventReady: [], EventStart: [] });
    expect(context.hasChanges).toBe(false);
    expect(wrapper.findAll('.event-tab').map((tab) => tab.text())).toEqual(['初始化事件', '准备事件', '开始事件']);
    expect(wrapper.find('.event-description').text()).toBe('关卡初始化时触发的事件，用于设置关卡环境和初始状态');
    expect(wrapper.find('.event-empty').text()).toBe('暂无初始化事件配置关卡初始化时触发的事件，用于设置关卡环境和初始状态');
  });

  it('adds an event to the active list through the template object editor', async () => {
    const wrapper = await showEventPage({});
    await click(wrapper, '.event-tab[data-list="EventReady"]');
    await click(wrapper, '.event-add');
    await vi.waitFor(() => expect(editor(wrapper).exists()).toBe(true));
    expect(editor(wrapper).props()).toMatchObject({ objectData: { EventName: '', Value: {} }, templateClass: 'StartEvent' });
    editor(wrapper).vm.$emit('save', E1);
    editor(wrapper).vm.$emit('cancel');
    await flushPromises();
    expect(events()).toEqual({ EventInit: [], EventReady: [E1], EventStart: [] });
    expect(succeeded('事件已添加')).toBe(true);
    expect(editor(wrapper).exists()).toBe(false);
    expect(context.hasChanges).toBe(true);
  });

  it('copies all events of a tab and pastes fresh copies on another', async () => {
    const wrapper = await showEventPage({ Event: { EventStart: [E1, E2] } });
    await click(wrapper, '.event-tab[data-list="EventStart"]');
    await click(wrapper, '.event-copy-all');
    expect(succeeded('已复制 2 个开始事件')).toBe(true);
    await click(wrapper, '.event-tab[data-list="EventInit"]');
    await click(wrapper, '.event-paste');
    expect(wrapper.findComponent(EventDialog).props()).toMatchObject({ modelValue: true, itemLabel: '事件', items: [E1, E2] });
    wrapper.findComponent(EventDialog).vm.$emit('confirm');
    await flushPromises();
    expect(events().EventInit).toEqual([E1, E2]);
    expect(events().EventInit[0]).not.toBe(events().EventStart[0]);
    expect(succeeded('已粘贴 2 个初始化事件')).toBe(true);
  });

  it('asks with a danger button before deleting every event of the tab', async () => {
    const confirm = vi.spyOn(ElMessageBox, 'confirm').mockResolvedValue('confirm' as never);
    const wrapper = await showEventPage({ Event: { EventInit: [E1], EventReady: [E1, E2] } });
    await click(wrapper, '.event-tab[data-list="EventReady"]');
    await click(wrapper, '.event-remove-all');
    await vi.waitFor(() => expect(confirm).toHaveBeenCalled());
    await flushPromises();
    expect(confirm).toHaveBeenCalledWith(
      expect.objectContaining({ children: '确定要删除所有 2 个准备事件吗？此操作不可撤销。' }),
      '确认删除',
      expect.objectContaining({ confirmButtonText: '确定删除', cancelButtonText: '取消', confirmButtonClass: 'el-button--danger' }),
    );
    expect(events()).toEqual({ EventInit: [E1], EventReady: [], EventStart: [] });
    expect(succeeded('已删除 2 个准备事件')).toBe(true);
  });

  it('removes one event without asking', async () => {
    const wrapper = await showEventPage({ Event: { EventInit: [E1, E2] } });
    await wrapper.findAll('.event-list button').find((button) => button.text() === '删除')?.trigger('click');
    await flushPromises();
    expect(events().EventInit).toEqual([E2]);
    expect(succeeded('事件已删除')).toBe(true);
  });

  it('keeps a list that is not a list read-only, and counts a null list as empty', async () => {
    clipboardOf('event').copy([E1]);
    const wrapper = await showEventPage({ Event: { EventInit: null, EventReady: 'oops' } as never });
    expect(events().EventInit).toEqual([]);
    expect(wrapper.find('.event-empty').exists()).toBe(true);
    await click(wrapper, '.event-tab[data-list="EventReady"]');
    expect(wrapper.find('.event-list').text()).toContain('"oops"');
    expect(['.event-add', '.event-paste', '.event-copy-all', '.event-remove-all'].map((s) => wrapper.find<HTMLButtonElement>(s).element.disabled)).toEqual([
      true,
      true,
      true,
      true,
    ]);
    expect(events().EventReady).toBe('oops');
    expect(context.hasChanges).toBe(false);
  });

  it('mounts one page of a long list and turns to the last page for what is added', async () => {
    const many = Array.from({ length: 3 * PAGE_SIZE + 1 }, (_, index) => ({ EventName: `E${index}`, Value: {} }));
    const wrapper = await showEventPage({ Event: { EventInit: many } });
    expect(wrapper.findAll('.event-list .entry-item')).toHaveLength(PAGE_SIZE);
    expect(wrapper.find('.event-list .entry-title').text()).toBe('E0');
    await click(wrapper, '.event-add');
    await vi.waitFor(() => expect(editor(wrapper).exists()).toBe(true));
    editor(wrapper).vm.$emit('save', E1);
    editor(wrapper).vm.$emit('cancel');
    await flushPromises();
    const titles = wrapper.findAll('.event-list .entry-title').map((title) => title.text());
    expect(titles.at(-1)).toBe('One');
    expect(titles).toHaveLength(2);
    await wrapper.findAll('.event-list .entry-remove').at(-1)!.trigger('click');
    await flushPromises();
    expect(wrapper.findAll('.event-list .entry-title').at(-1)!.text()).toBe(`E${3 * PAGE_SIZE}`);
    expect(events().EventInit).toHaveLength(3 * PAGE_SIZE + 1);
    await click(wrapper, '.event-tab[data-list="EventReady"]');
    await click(wrapper, '.event-tab[data-list="EventInit"]');
    expect(wrapper.find('.event-list .entry-title').text()).toBe('E0');
  });
});
