import { flushPromises, mount } from '@vue/test-utils';
import { ElMessage } from 'element-plus';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useTestResources, testOptions } from '../../testing/fixtureResources';
import { TRIGGER_MAPPING } from '../../document/resourceModel/eventTemplate';
import { clipboards } from '../Clipboard';
import Item from './Item.vue';

const constant = (key: string, value: string) => ({ value: key, label: key, property: { type: 'constant', value } });
const eventTemplates = [
  { value: 'Spawn', label: '刷怪（普通）', class: ['WaveEvent'], primary: 'Kind', properties: [constant('Kind', 'A')], display: ['僵尸: ', { value: 'Zombie', translate: 'import:zombie' }] },
  { value: 'Spawn', label: '刷怪（特殊）', class: ['WaveEvent'], primary: 'Kind', properties: [constant('Kind', 'B')], display: [{ require: 'Boss', label: '首领' }] },
  { value: 'Win', label: '胜利条件', class: ['Trigger'] },
];

beforeEach(() => useTestResources(testOptions(), { event: eventTemplates }));
afterEach(() => {
  vi.restoreAllMocks();
  clipboards.trigger.clear();
});

async function shown(props: Record<string, unknown>) {
  const wrapper = mount(Item, { props: props as never });
  await flushPromises();
  return wrapper;
}
const text = (wrapper: Awaited<ReturnType<typeof shown>>, selector: string) => wrapper.find(selector).text();

describe('Item', () => {
  it.each([
    ['primary constant A, translated display', { EventName: 'Spawn', Value: { Kind: 'A', Zombie: 'Basic' } }, '刷怪（普通）', '僵尸: 普通'],
    ['primary constant B, no piece applies', { EventName: 'Spawn', Value: { Kind: 'B' } }, '刷怪（特殊）', '无参数'],
    ['neither constant: raw name and JSON', { EventName: 'Spawn', Value: { Kind: 'C' } }, 'Spawn', '{"Kind":"C"}'],
    ['markup stays text', { EventName: '<b>x</b>', Value: '<i>y</i>' }, '<b>x</b>', '<i>y</i>'],
  ])('%s', async (_case, event, title, summary) => {
    const wrapper = await shown({ event });
    expect(text(wrapper, '.entry-title')).toBe(title);
    expect(text(wrapper, '.entry-summary')).toBe(summary);
    expect(wrapper.find('b').exists()).toBe(false);
  });

  it('matches trigger conditions by their own keys and class only', async () => {
    const condition = { Name: 'Win', Data: { n: 1 } };
    const asTrigger = await shown({ event: condition, mapping: TRIGGER_MAPPING, templateClass: 'Trigger' });
    expect(text(asTrigger, '.entry-title')).toBe('胜利条件');
    const asWaveEvent = await shown({ event: condition, mapping: TRIGGER_MAPPING, templateClass: 'WaveEvent' });
    expect(text(asWaveEvent, '.entry-title')).toBe('Win');
  });

  it('shows the raw entry when the templates cannot be read', async () => {
    useTestResources(null);
    vi.spyOn(console, 'log').mockImplementation(() => {});
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const wrapper = await shown({ event: { EventName: 'Spawn', Value: { Kind: 'A' } } });
    expect(text(wrapper, '.entry-title')).toBe('Spawn');
    expect(text(wrapper, '.entry-summary')).toBe('{"Kind":"A"}');
    expect(error).toHaveBeenCalledWith('加载模板数据失败:', expect.anything());
  });

  it('copies a deep copy into the clipboard of its kind', async () => {
    const success = vi.spyOn(ElMessage, 'success');
    const event = { Name: 'Win', Data: { list: [1] } };
    const wrapper = await shown({ event, mapping: TRIGGER_MAPPING, clipboardKey: 'trigger', copySuccessText: '触发条件已复制' });
    await wrapper.find('.entry-copy').trigger('click');
    expect(clipboards.trigger.getItems()).toEqual([event]);
    const copied = clipboards.trigger.items[0] as typeof event;
    expect(copied).not.toBe(event);
    expect(copied.Data.list).not.toBe(event.Data.list);
    expect(success).toHaveBeenCalledWith('触发条件已复制');
  });

  it('reports a failed copy', async () => {
    const failure = vi.spyOn(ElMessage, 'error');
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    // A function cannot be copied: the clipboard refuses the entry.
    const wrapper = await shown({ event: { EventName: 'X', Value: { run: () => 1 } } });
    await wrapper.find('.entry-copy').trigger('click');
    expect(failure).toHaveBeenCalledWith('复制失败');
    expect(error).toHaveBeenCalledWith('复制失败:', expect.anything());
  });

  it('hands edit and remove to its owner, and shows no buttons without actions', async () => {
    const wrapper = await shown({ event: { EventName: 'X' } });
    expect(wrapper.findAll('button').map((button) => button.text())).toEqual(['复制', '编辑', '删除']);
    await wrapper.find('.entry-edit').trigger('click');
    await wrapper.find('.entry-remove').trigger('click');
    expect(Object.keys(wrapper.emitted())).toEqual(expect.arrayContaining(['edit', 'remove']));
    const bare = await shown({ event: { EventName: 'X' }, showActions: false });
    expect(bare.findAll('button')).toHaveLength(0);
  });
});
