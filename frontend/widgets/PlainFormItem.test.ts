import { mount } from '@vue/test-utils';
import { describe, expect, it } from 'vitest';
import { h } from 'vue';
import PlainFormItem from './PlainFormItem.vue';

describe('PlainFormItem', () => {
  it.each([
    ['a text label', { label: '起始等待时间' }, {}, '起始等待时间'],
    ['a label of its own', {}, { label: () => h('span', '旗帜僵尸类型') }, '旗帜僵尸类型'],
  ])('shows %s above the field, naming the field', (_case, props, slots, text) => {
    const wrapper = mount(PlainFormItem, {
      props: { ...props, inputId: 'field' },
      slots: { ...slots, default: () => h('input', { id: 'field' }) },
    });
    expect(wrapper.classes()).toEqual(['el-form-item', 'asterisk-left', 'el-form-item--label-top']);
    expect(wrapper.find('label.el-form-item__label').text()).toBe(text);
    expect(wrapper.find('label').attributes('for')).toBe('field');
    expect(wrapper.find('.el-form-item__content > input#field').exists()).toBe(true);
  });
});
