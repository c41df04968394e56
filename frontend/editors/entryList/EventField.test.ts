import { flushPromises, mount } from '@vue/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { confirmWarning } from '../../common/confirm';
import { useTestResources } from '../../testing/fixtureResources';
import EventDialog from './EventDialog.vue';
import Item from './Item.vue';
import { clipboards } from '../Clipboard';
import EventField from './EventField.vue';
import { dialogTemplates, editorOptions } from '../fixtures/editorTemplates';
import TemplateObjectEditDialog from '../TemplateObjectEditDialog.vue';
import { messagesOnScreen as messages } from '../../testing/interactions';

vi.mock('../../common/confirm', () => ({ confirmWarning: vi.fn() }));

beforeEach(() => useTestResources(editorOptions(), dialogTemplates()));
afterEach(() => {
  document.body.innerHTML = '';
  clipboards.event.clear();
  vi.clearAllMocks();
});

const message = { EventName: 'ShowMessage', Value: { Text: '一' } };
const mowers = { EventName: 'RestoreMowers' };

async function mountField(modelValue: Record<string, unknown>[] = [message, mowers], props: object = {}) {
  const wrapper = mount(EventField, {
    props: { modelValue, eventType: 'WaveEvent', label: '死亡事件', ...props },
    attachTo: document.body,
  });
  await flushPromises();
  return wrapper;
}

const button = (wrapper: ReturnType<typeof mount>, selector: string) => wrapper.find<HTMLButtonElement>(selector);
const lastList = (wrapper: ReturnType<typeof mount>) => (wrapper.emitted('update:modelValue') as object[][][]).at(-1)![0];

describe('EventField', () => {
  it('lists its events with their titles, or the placeholder, and disables what cannot act', async () => {
    const wrapper = await mountField();
    expect(wrapper.findAllComponents(Item).map((item) => item.find('.entry-title').text())).toEqual(['显示提示文字', '恢复小推车']);
    expect(button(wrapper, '.event-add').text()).toBe('添加死亡事件');
    expect(button(wrapper, '.event-paste').element.disabled).toBe(true);

    const empty = await mountField([], { addTooltip: '添加死亡事件!', disabled: true });
    expect(empty.find('.event-field-empty').text()).toBe('暂无死亡事件配置');
    expect(button(empty, '.event-add').text()).toBe('添加死亡事件!');
    expect(['.event-add', '.event-copy-all', '.event-remove-all'].map((s) => button(empty, s).element.disabled)).toEqual([true, true, true]);
  });

  it('adds a new event and replaces an edited one through the template object editor', async () => {
    const wrapper = await mountField();
    await button(wrapper, '.event-add').trigger('click');
    await flushPromises();
    let editor = wrapper.findComponent(TemplateObjectEditDialog);
    expect(editor.props()).toMatchObject({ templateClass: 'WaveEvent', objectData: {} });
    editor.vm.$emit('save', { EventName: 'Storm', Value: { Duration: 6 } });
    editor.vm.$emit('cancel');
    await flushPromises();
    expect(lastList(wrapper)).toEqual([message, mowers, { EventName: 'Storm', Value: { Duration: 6 } }]);
    expect(wrapper.findComponent(TemplateObjectEditDialog).exists()).toBe(false);

    await wrapper.findAllComponents(Item)[0].vm.$emit('edit');
    await flushPromises();
    editor = wrapper.findComponent(TemplateObjectEditDialog);
    expect(editor.props('objectData')).toEqual(message);
    expect(editor.props('objectData')).not.toBe(message);
    editor.vm.$emit('save', { EventName: 'ShowMessage', Value: { Text: '二' } });
    await flushPromises();
    expect(lastList(wrapper)).toEqual([{ EventName: 'ShowMessage', Value: { Text: '二' } }, mowers]);
  });

  it('copies all events and pastes the clipboard after the preview, last', async () => {
    const source = await mountField();
    await button(source, '.event-copy-all').trigger('click');
    expect(clipboards.event.getItems()).toEqual([message, mowers]);
    expect(messages()).toContain('已复制 2 个死亡事件');

    clipboards.event.copy([mowers, mowers, message]);
    const target = await mountField([message, message]);
    await button(target, '.event-paste').trigger('click');
    const preview = target.findComponent(EventDialog);
    expect(preview.props()).toMatchObject({ modelValue: true, itemLabel: '死亡事件', items: [mowers, mowers, message] });
    preview.vm.$emit('confirm');
    await flushPromises();
    expect(lastList(target)).toEqual([message, message, mowers, mowers, message]);
    expect(target.findComponent(EventDialog).props('modelValue')).toBe(false);
    expect(messages()).toContain('已粘贴 3 个死亡事件');
  });

  it('removes one event or all of them only when confirmed', async () => {
    const wrapper = await mountField();
    vi.mocked(confirmWarning).mockResolvedValue(false);
    await wrapper.findAllComponents(Item)[1].vm.$emit('remove');
    await button(wrapper, '.event-remove-all').trigger('click');
    await flushPromises();
    expect(wrapper.emitted('update:modelValue')).toBeUndefined();
    expect(vi.mocked(confirmWarning).mock.calls.map((call) => call.slice(0, 2))).toEqual([
      ['确定要删除这个事件吗？', '提示'],
      ['确定要删除所有 2 个死亡事件吗？', '确认删除'],
    ]);

    vi.mocked(confirmWarning).mockResolvedValue(true);
    await wrapper.findAllComponents(Item)[1].vm.$emit('remove');
    await flushPromises();
    expect(lastList(wrapper)).toEqual([message]);
    await button(wrapper, '.event-remove-all').trigger('click');
    await flushPromises();
    expect(lastList(wrapper)).toEqual([]);
    expect(messages()).toEqual(expect.arrayContaining(['删除成功', '已清空所有死亡事件']));
  });

  it("copies one event from its entry view into the event clipboard", async () => {
    const wrapper = await mountField();
    await wrapper.findAllComponents(Item)[0].find('button').trigger('click');
    expect(clipboards.event.getItems()).toEqual([message]);
  });
});
