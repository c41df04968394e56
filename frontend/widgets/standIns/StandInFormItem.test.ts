import { flushPromises, mount } from '@vue/test-utils';
import { ElCheckbox, ElInput, ElOption, ElSelect } from 'element-plus';
import { describe, expect, it } from 'vitest';
import { h, ref } from 'vue';
import StandInFormItem from './StandInFormItem.vue';

describe('StandInFormItem', () => {
  it.each([
    ['a text label', { label: '起始等待时间' }, {}, '起始等待时间'],
    ['a label of its own', {}, { label: () => h('span', '旗帜僵尸类型') }, '旗帜僵尸类型'],
  ])('shows %s above the field, naming the field', (_case, props, slots, text) => {
    const wrapper = mount(StandInFormItem, {
      props: { ...props, inputId: 'field' },
      slots: { ...slots, default: () => h('input', { id: 'field' }) },
    });
    expect(wrapper.classes()).toEqual(['el-form-item', 'asterisk-left', 'el-form-item--label-top']);
    expect(wrapper.find('label.el-form-item__label').text()).toBe(text);
    expect(wrapper.find('label').attributes('for')).toBe('field');
    expect(wrapper.find('.el-form-item__content > input#field').exists()).toBe(true);
  });

  it.each([
    [{ labelWidth: '90px' }, ['el-form-item', 'asterisk-left', 'el-form-item--label-right']],
    [{ labelWidth: '90px', required: true }, ['el-form-item', 'is-required', 'asterisk-left', 'el-form-item--label-right']],
  ])('with %j carries the classes of Element Plus %j and a label of that width', (props, classes) => {
    const wrapper = mount(StandInFormItem, { props: { label: '关卡名称', ...props } });
    expect(wrapper.classes()).toEqual(classes);
    expect(wrapper.find('label').attributes('style')).toBe('width: 90px;');
  });

  it("names Element Plus's input inside, so a click on the label reaches it", async () => {
    const wrapper = mount(StandInFormItem, { props: { label: '关卡名称' }, slots: { default: () => h(ElInput, { modelValue: '' }) } });
    await flushPromises();
    const input = wrapper.find('input');
    expect(input.attributes('id')).toBeTruthy();
    expect(wrapper.find('label').attributes('for')).toBe(input.attributes('id'));
  });

  // Element Plus's select and checkbox ask the item around them to validate on every change.
  it.each([
    ['select', (value: string) => h(ElSelect, { modelValue: value }, () => [h(ElOption, { value: 'Roof', label: '屋顶' })])],
    ['checkbox', (value: string) => h(ElCheckbox, { modelValue: value === 'Roof' })],
  ])('takes the change of an Element Plus %s inside without an error', async (_kind, field) => {
    const errors: unknown[] = [];
    const value = ref('Frontlawn');
    mount(StandInFormItem, {
      props: { label: '关卡地图' },
      slots: { default: () => field(value.value) },
      global: { config: { errorHandler: (error) => void errors.push(String(error)) } },
    });
    value.value = 'Roof';
    await flushPromises();
    expect(errors).toEqual([]);
  });
});
