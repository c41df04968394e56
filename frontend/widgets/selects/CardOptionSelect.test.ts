import { enableAutoUnmount, flushPromises, mount } from '@vue/test-utils';
import { ElSelect } from 'element-plus';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Component } from 'vue';
import { expectStandInAsReal } from '../../testing/standInDrawing';
import ZombieSelect from '../../pages/wave/ZombieSelect.vue';
import CardOptionSelect from './CardOptionSelect.vue';

vi.mock('../../common/mobile', () => ({ useIsMobilePlatform: () => mobile }));
let mobile = false;

enableAutoUnmount(afterEach);
afterEach(() => {
  document.body.replaceChildren();
  mobile = false;
});

const GROUPS = [
  { label: '基础', options: [{ value: 'Pea', label: '<b>豌豆</b>' }, { value: 'Nut' }] },
  { options: [{ value: 'Cone', label: '路障' }] },
];

const selects: [string, Component][] = [
  ['CardOptionSelect', CardOptionSelect],
  ['ZombieSelect', ZombieSelect],
];

function mountSelect(select: Component, attrs: Record<string, unknown>) {
  return mount(select, { props: { groups: GROUPS }, attrs, attachTo: document.body });
}

describe.each(selects)('%s', (_, select) => {
  it.each([
    [{ modelValue: 'Pea' }],
    [{ modelValue: 'Cone', class: 'kind', size: 'small' }],
    [{ modelValue: 'Gone', placeholder: '选择', id: 'flag' }],
    [{ modelValue: '', placeholder: '选择', disabled: '' }],
    [{}],
  ])('draws %j as the real select shows it closed', (attrs) => expectStandInAsReal(() => mountSelect(select, attrs)));

  it('opens the real list on a click on the drawing and stores the chosen value', async () => {
    const update = vi.fn();
    const wrapper = mountSelect(select, { modelValue: 'Pea', 'onUpdate:modelValue': update });
    (wrapper.find('.el-select__wrapper').element as HTMLElement).click();
    await flushPromises();
    expect(wrapper.find('input').attributes('aria-expanded')).toBe('true');
    const items = [...document.querySelectorAll<HTMLElement>('.el-select-dropdown__item')];
    expect(items.map((item) => item.textContent?.trim())).toEqual(['<b>豌豆</b>', 'Nut', '路障']);
    items[2]?.click();
    expect(update).toHaveBeenCalledWith('Cone');
  });

  it('is the real filterable select at once on the mobile platform', () => {
    mobile = true;
    expect(mountSelect(select, { modelValue: 'Pea' }).findComponent(ElSelect).exists()).toBe(true);
  });
});
