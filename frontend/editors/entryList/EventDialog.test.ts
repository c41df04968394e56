import { flushPromises, mount } from '@vue/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { testOptions, useTestResources } from '../../testing/fixtureResources';
import { PAGE_SIZE } from '../../widgets/lists/usePagedList';
import EventDialog from './EventDialog.vue';

afterEach(() => {
  document.body.innerHTML = '';
});

const body = () => document.querySelector('.el-dialog') as HTMLElement;
const click = (selector: string) => (document.querySelector(selector) as HTMLElement).click();
const many = (count: number) => Array.from({ length: count }, (_, index) => ({ EventName: `E${index}` }));

describe('EventDialog', () => {
  it.each([
    ['items before events', { items: [{ Name: 'A' }], events: [{ EventName: 'B' }, { EventName: 'C' }] }, 1, 1],
    ['events without items', { events: [{ EventName: 'B' }, { EventName: 'C' }] }, 2, 2],
    ['none', { items: null }, 0, 0],
    ['something that is no entry', { items: [null] }, 1, 1],
    ['a long list, a page at a time', { items: many(2 * PAGE_SIZE + 1) }, 2 * PAGE_SIZE + 1, PAGE_SIZE],
  ])('previews %s', async (_case, props, count, shown) => {
    useTestResources(testOptions(), { event: [] });
    const wrapper = mount(EventDialog, { props: { modelValue: true, itemLabel: '触发条件', ...props }, attachTo: document.body });
    await flushPromises();
    expect(body().querySelector('.preview-confirm-text')!.textContent).toBe(`即将粘贴以下 ${count} 个触发条件：`);
    expect(body().querySelector('.preview-warning')!.textContent).toBe('确定要粘贴这些触发条件吗？');
    expect(body().querySelectorAll('.entry-item')).toHaveLength(shown);
    expect(body().querySelectorAll('.entry-item button')).toHaveLength(0);
    expect(body().querySelector('.list-pager') !== null).toBe(count > PAGE_SIZE);
    click('.preview-confirm');
    click('.preview-cancel');
    expect(Object.keys(wrapper.emitted())).toEqual(expect.arrayContaining(['confirm', 'cancel']));
  });
});
