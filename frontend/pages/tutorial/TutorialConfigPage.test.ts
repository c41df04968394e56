import { enableAutoUnmount, flushPromises, type VueWrapper } from '@vue/test-utils';
import { ElMessageBox } from 'element-plus';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { contextManager } from '../../document/ContextManager';
import type { LevelDocument } from '../../document/types';
import { clipboardOf } from '../../editors/Clipboard';
import TemplateObjectEditDialog from '../../editors/TemplateObjectEditDialog.vue';
import EventDialog from '../../editors/entryList/EventDialog.vue';
import { useTestResources } from '../../testing/fixtureResources';
import { mountPage } from '../../testing/mountPage';
import TutorialConfigPage from './TutorialConfigPage.vue';
import { clickOn as click, silenceMessages, succeeded } from '../../testing/interactions';

const context = contextManager.context;
const A = { Name: 'A', Data: { x: 1 } };
const B = { Name: 'B', Data: {} };

enableAutoUnmount(afterEach);
beforeEach(() => {
  silenceMessages('success');
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
  clipboardOf('trigger').clear();
});
afterEach(() => vi.restoreAllMocks());

function showTutorialPage(level: LevelDocument): Promise<VueWrapper> {
  useTestResources();
  return mountPage(TutorialConfigPage, { document: level });
}

const steps = () => (context.data.Tutorial as { Step: Record<string, unknown>[] }).Step;
const isDisabled = (wrapper: VueWrapper, selector: string, index = 0) =>
  (wrapper.findAll(selector)[index].element as HTMLButtonElement).disabled;

describe('TutorialConfigPage', () => {
  it('fills the tutorial record without marking a change, and adds a step with its defaults', async () => {
    const wrapper = await showTutorialPage({ Tutorial: '' as never });
    expect(context.data.Tutorial).toEqual({ SaveKey: '', Step: [] });
    expect(context.hasChanges).toBe(false);
    expect(wrapper.find('.empty-list').text()).toBe('暂无关卡提示点击下方按钮添加第一个提示');
    await click(wrapper, '.tutorial-add');
    expect(steps()).toEqual([{ BroadCast: { Text: '', Time: 3 }, Condition: [] }]);
    expect(wrapper.find('.tutorial-item__no-conditions').text()).toBe('不进行断点');
    expect(context.hasChanges).toBe(true);
  });

  it('adds and edits conditions through the trigger editor, which disables the display time', async () => {
    const wrapper = await showTutorialPage({ Tutorial: { Step: [{ BroadCast: { Text: 't', Time: 2 } }] } });
    expect(isDisabled(wrapper, '.tutorial-time input')).toBe(false);
    await click(wrapper, '.condition-add');
    wrapper.findComponent(TemplateObjectEditDialog).vm.$emit('save', A);
    wrapper.findComponent(TemplateObjectEditDialog).vm.$emit('cancel');
    await flushPromises();
    expect(steps()[0].Condition).toEqual([A]);
    expect(succeeded('触发条件已添加')).toBe(true);
    expect(wrapper.findComponent(TemplateObjectEditDialog).exists()).toBe(false);
    expect(isDisabled(wrapper, '.tutorial-time input')).toBe(true);

    await wrapper.findAll('.tutorial-item__conditions button').find((button) => button.text() === '编辑')?.trigger('click');
    await flushPromises();
    expect(wrapper.findComponent(TemplateObjectEditDialog).props('objectData')).toEqual(A);
    expect(wrapper.findComponent(TemplateObjectEditDialog).props('objectData')).not.toBe(steps()[0].Condition);
    wrapper.findComponent(TemplateObjectEditDialog).vm.$emit('save', B);
    await flushPromises();
    expect(steps()[0].Condition).toEqual([B]);
    expect(succeeded('触发条件已更新')).toBe(true);
  });

  it('copies all conditions of one step and pastes them on another through the preview', async () => {
    const wrapper = await showTutorialPage({
      Tutorial: { Step: [{ BroadCast: { Text: '1', Time: 3 }, Condition: [A, B] }, { BroadCast: { Text: '2', Time: 3 } }] },
    });
    expect(isDisabled(wrapper, '.condition-paste', 1)).toBe(true);
    expect(isDisabled(wrapper, '.condition-copy-all', 1)).toBe(true);
    await click(wrapper, '.condition-copy-all', 0);
    expect(succeeded('已复制 2 个触发条件')).toBe(true);
    await click(wrapper, '.condition-paste', 1);
    // Only the list asked for a preview has set one up.
    const preview = wrapper.findComponent(EventDialog);
    expect(preview.props()).toMatchObject({ modelValue: true, itemLabel: '触发条件', items: [A, B], templateClass: 'Trigger' });
    preview.vm.$emit('confirm');
    await flushPromises();
    expect(steps()[1].Condition).toEqual([A, B]);
    expect(steps()[1].Condition).not.toBe(steps()[0].Condition);
    expect(succeeded('已粘贴 2 个触发条件')).toBe(true);
    expect(clipboardOf('trigger').getCount()).toBe(2);
  });

  it('clears one step\'s conditions without asking, and asks before deleting every step', async () => {
    const confirm = vi.spyOn(ElMessageBox, 'confirm').mockResolvedValue('confirm' as never);
    const wrapper = await showTutorialPage({ Tutorial: { Step: [{ BroadCast: { Text: '1', Time: 3 }, Condition: [A] }] } });
    await click(wrapper, '.condition-remove-all');
    expect(steps()[0].Condition).toEqual([]);
    expect(succeeded('已清空该步骤的所有触发条件')).toBe(true);
    expect(confirm).not.toHaveBeenCalled();
    expect(isDisabled(wrapper, '.tutorial-time input')).toBe(false);
    expect((steps()[0].BroadCast as { Time: number }).Time).toBe(3);

    await click(wrapper, '.tutorial-remove-all');
    await vi.waitFor(() => expect(confirm).toHaveBeenCalled());
    await flushPromises();
    expect(confirm).toHaveBeenCalledWith(expect.objectContaining({ children: '确定要删除所有提示配置吗？\n\n删除后无法恢复。' }), '确认删除所有提示', expect.anything());
    expect(steps()).toEqual([]);
    expect(succeeded('所有提示已删除')).toBe(true);
  });

  it('copies a step right after it, and keeps a step without BroadCast read-only', async () => {
    const wrapper = await showTutorialPage({ Tutorial: { Step: [{ BroadCast: { Text: '1' }, Condition: [A] }, { Other: 1 }] } });
    expect(wrapper.find('.unknown-entry').text()).toContain('{"Other":1}');
    await click(wrapper, '.tutorial-item__copy');
    expect(steps()).toEqual([{ BroadCast: { Text: '1' }, Condition: [A] }, { BroadCast: { Text: '1' }, Condition: [A] }, { Other: 1 }]);
    expect(succeeded('提示步骤复制成功')).toBe(true);
  });
});
