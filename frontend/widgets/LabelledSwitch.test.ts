import { mount } from '@vue/test-utils';
import { ElSwitch } from 'element-plus';
import { afterEach, describe, expect, it } from 'vitest';
import LabelledSwitch from './LabelledSwitch.vue';

afterEach(() => {
  document.body.innerHTML = '';
});

const mountSwitch = (modelValue: unknown) =>
  mount(LabelledSwitch, { props: { label: '启用迷雾：', modelValue }, attachTo: document.body });

describe('LabelledSwitch', () => {
  it.each([
    [true, true, false],
    [false, false, true],
    ['yes', false, true],
  ])('stored %j: drawn on=%j without the real switch, a click stores %j through it', async (stored, on, flipped) => {
    const wrapper = mountSwitch(stored);
    expect(wrapper.findComponent(ElSwitch).exists()).toBe(false);
    expect(wrapper.find('.el-switch').classes('is-checked')).toBe(on);
    expect(wrapper.find<HTMLInputElement>('.el-switch__input').element.checked).toBe(on);
    await wrapper.find('.el-switch').trigger('click');
    expect(wrapper.findComponent(ElSwitch).exists()).toBe(true);
    expect(wrapper.emitted('update:modelValue')).toEqual([[flipped]]);
  });

  it('hands the focus that reached the drawing to the real switch', async () => {
    const wrapper = mountSwitch(false);
    await wrapper.find('.el-switch__input').trigger('focusin');
    expect(wrapper.findComponent(ElSwitch).exists()).toBe(true);
    expect(document.activeElement).toBe(wrapper.find('.el-switch__input').element);
    expect(wrapper.emitted('update:modelValue')).toBeUndefined();
  });
});
