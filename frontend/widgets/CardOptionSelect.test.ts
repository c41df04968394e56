import { enableAutoUnmount, flushPromises, mount } from '@vue/test-utils';
import { ElSelect } from 'element-plus';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Component } from 'vue';
import ZombieSelect from '../pages/wave/ZombieSelect.vue';
import CardOptionSelect from './CardOptionSelect.vue';

vi.mock('../common/mobile', () => ({ useIsMobilePlatform: () => mobile }));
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

const shown = (html: string) =>
  html
    .replace(/<!--.*?-->|\s(id="el-id[^"]*"|(aria-controls|aria-activedescendant|data-v-\w+)="[^"]*")/g, '')
    .replace(/el-tooltip__trigger el-tooltip__trigger/, 'el-tooltip__trigger')
    .replace(/>\s+</g, '><');

describe.each(selects)('%s', (_, select) => {
  it.each([
    [{ modelValue: 'Pea' }],
    [{ modelValue: 'Cone', class: 'kind', size: 'small' }],
    [{ modelValue: 'Gone', placeholder: '选择', id: 'flag' }],
    [{ modelValue: '', placeholder: '选择', disabled: '' }],
    [{}],
  ])('draws %j as the real select shows it closed', async (attrs) => {
    const drawn = mountSelect(select, attrs);
    await flushPromises();
    expect(drawn.findComponent(ElSelect).exists()).toBe(false);
    const drawing = drawn.html();
    drawn.unmount();
    const real = mountSelect(select, attrs);
    await real.trigger('pointerover');
    expect(real.findComponent(ElSelect).exists()).toBe(true);
    expect(shown(drawing)).toBe(shown(real.html()));
  });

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
