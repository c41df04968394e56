import { mount } from '@vue/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { nextTick } from 'vue';
import type { ArmorOption } from './armor';
import ArmorField from './ArmorField.vue';

const options: ArmorOption[] = [
  { value: 'Cone', label: '路障', slot: 'head' },
  { value: 'Bucket', label: '铁桶', slot: 'head' },
  { value: 'Shield', label: '<b>盾</b>', blacklist: ['Imp'] },
];

afterEach(() => {
  document.body.innerHTML = '';
});

async function opened(props: Record<string, unknown>) {
  const wrapper = mount(ArmorField, { props: { options, ...props }, attachTo: document.body });
  await wrapper.find('.el-select__wrapper').trigger('click');
  await nextTick();
  return wrapper;
}
const optionItem = (label: string) =>
  [...document.querySelectorAll('.el-select-dropdown__item')].find((item) => item.textContent === label) as HTMLElement;
const tags = (wrapper: Awaited<ReturnType<typeof opened>>) => wrapper.findAll('.el-tag').map((tag) => tag.text());

describe('ArmorField', () => {
  it('shows two stored pieces of one slot as the later one and emits only that one', async () => {
    const wrapper = await opened({ modelValue: ['Cone', 'Bucket'] });
    expect(tags(wrapper)).toEqual(['铁桶']);
    expect(optionItem('路障').classList).toContain('is-disabled');
    optionItem('<b>盾</b>').click();
    await nextTick();
    expect(wrapper.emitted('update:modelValue')!.at(-1)).toEqual([['Bucket', 'Shield']]);
    expect(document.querySelector('.el-select-dropdown b')).toBeNull();
  });

  it('lets a stored piece the character may not wear be removed', async () => {
    const wrapper = await opened({ modelValue: ['Shield'], characterType: ['Basic', 'Imp'] });
    expect(optionItem('<b>盾</b>').classList).not.toContain('is-disabled');
    await wrapper.find('.el-tag .el-tag__close').trigger('click');
    expect(wrapper.emitted('update:modelValue')!.at(-1)).toEqual([[]]);
  });
});
