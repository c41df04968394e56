import { mount, type VueWrapper } from '@vue/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { nextTick } from 'vue';
import SelectPoolField from './SelectPoolField.vue';

const options = [{ value: 'a', label: '甲' }, { value: 'b', label: '乙' }];

afterEach(() => {
  document.body.innerHTML = '';
});

/** Mounted as its owner binds it: each emitted value comes back as the new `modelValue`. */
function bound(props: Record<string, unknown>): VueWrapper {
  const wrapper: VueWrapper = mount(SelectPoolField, {
    props: { options, ...props, 'onUpdate:modelValue': (modelValue: unknown[]) => wrapper.setProps({ modelValue }) },
    attachTo: document.body,
  });
  return wrapper;
}
const value = (wrapper: VueWrapper) => (wrapper.props() as { modelValue?: unknown }).modelValue;
const buttons = (wrapper: VueWrapper, text: string) => wrapper.findAll('button').filter((button) => button.text() === text);

async function choose(wrapper: VueWrapper, label: string): Promise<void> {
  await wrapper.find('.pool-choice .el-select__wrapper').trigger('click');
  await nextTick();
  const item = [...document.querySelectorAll('.el-select-dropdown__item')].find((element) => element.textContent === label);
  (item as HTMLElement).click();
  await nextTick();
  await wrapper.find('.pool-add').trigger('click');
}

describe('SelectPoolField, pool mode', () => {
  it('adds the same value twice and removes only the clicked occurrence', async () => {
    const wrapper = bound({ modelValue: [] });
    expect(wrapper.find('.pool-empty').text()).toBe('暂未添加任何项目');
    expect(wrapper.find('.pool-add').attributes('disabled')).toBeDefined();
    await choose(wrapper, '甲');
    await choose(wrapper, '乙');
    await choose(wrapper, '甲');
    expect(value(wrapper)).toEqual(['a', 'b', 'a']);
    await wrapper.findAll('.pool-remove')[2].trigger('click');
    expect(value(wrapper)).toEqual(['a', 'b']);
  });

  it('labels items through the getter, as text, with the given add caption', () => {
    const wrapper = bound({ modelValue: ['a', '<b>x</b>'], optionLabelGetter: (item: unknown) => `[${String(item)}]`, addTooltip: '添加僵尸' });
    expect(wrapper.findAll('.pool-item-label').map((label) => label.text())).toEqual(['[a]', '[<b>x</b>]']);
    expect(wrapper.find('b').exists()).toBe(false);
    expect(wrapper.find('.pool-add').text()).toBe('添加僵尸');
  });

  it('adds and removes nothing while disabled', async () => {
    const wrapper = bound({ modelValue: ['a'], disabled: true });
    await wrapper.find('.pool-remove').trigger('click');
    expect(wrapper.emitted('update:modelValue')).toBeUndefined();
    expect(wrapper.find('.pool-add').attributes('disabled')).toBeDefined();
  });
});

describe('SelectPoolField, serial mode', () => {
  it.each([
    [-1, 0],
    ['x', 0],
    [1, 1],
    ['2.7', 2],
  ])('layer %j nests %i bars of serials', (layer, bars) => {
    const wrapper = bound({ modelValue: [[['a']]], layer });
    expect(wrapper.findAll('.serial-bar')).toHaveLength(bars);
  });

  it('adds serials, fills the current one and keeps the others', async () => {
    const wrapper = bound({ modelValue: [], layer: 1 });
    expect(wrapper.find('.pool-empty').text()).toBe('请点击右侧 + 添加序号');
    expect(buttons(wrapper, '-')[0].attributes('disabled')).toBeDefined();
    await buttons(wrapper, '+')[0].trigger('click');
    await buttons(wrapper, '+')[0].trigger('click');
    expect(wrapper.find('.serial-tab.el-button--primary').text()).toBe('2');
    await choose(wrapper, '乙');
    expect(value(wrapper)).toEqual([[], ['b']]);
    expect(wrapper.findAll('.serial-tab').map((tab) => tab.classes().includes('filled'))).toEqual([false, true]);
  });

  it('removing the current serial makes the next one current at its position', async () => {
    const wrapper = bound({ modelValue: [['a'], ['b']], layer: 1 });
    await buttons(wrapper, '-')[0].trigger('click');
    expect(value(wrapper)).toEqual([['b']]);
    expect(wrapper.find('.serial-tab.el-button--primary').text()).toBe('1');
    expect(wrapper.find('.pool-item-label').text()).toBe('b');
  });

  it('writes elements that are no lists back as empty serials', async () => {
    const wrapper = bound({ modelValue: ['x', ['a']], layer: 1 });
    await wrapper.findAll('.serial-tab')[1].trigger('click');
    await wrapper.find('.pool-remove').trigger('click');
    expect(value(wrapper)).toEqual([[], []]);
  });
});
