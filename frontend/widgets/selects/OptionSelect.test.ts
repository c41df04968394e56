import { enableAutoUnmount, flushPromises, mount } from '@vue/test-utils';
import { ElForm, ElFormItem, ElOption, ElSelect } from 'element-plus';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { defineComponent, h } from 'vue';
import { expectStandInAsReal } from '../../testing/standInDrawing';
import OptionSelect from './OptionSelect.vue';

enableAutoUnmount(afterEach);
afterEach(() => document.body.replaceChildren());

const OPTIONS = [{ value: 'Land', label: '<i>从天而降</i>' }, { value: 'Rise' }];

function mountSelect(props: Record<string, unknown>, attrs: Record<string, unknown> = {}) {
  return mount(OptionSelect, { props: { options: OPTIONS, ...props } as never, attrs, attachTo: document.body });
}

describe('OptionSelect', () => {
  it('offers each option by its label, stores its value and passes attributes on', async () => {
    const update = vi.fn();
    const wrapper = mountSelect({ modelValue: 'Land' }, { placeholder: '选择', disabled: true, 'onUpdate:modelValue': update });
    await wrapper.trigger('pointerover');
    const options = wrapper.findAllComponents(ElOption);
    expect(options.map((option) => [option.props('value'), option.text()])).toEqual([
      ['Land', '<i>从天而降</i>'],
      ['Rise', 'Rise'],
    ]);
    const select = wrapper.findComponent(ElSelect);
    expect(select.props('disabled')).toBe(true);
    expect(select.props('placeholder')).toBe('选择');
    select.vm.$emit('update:modelValue', 'Rise');
    expect(update).toHaveBeenCalledWith('Rise');
  });

  it.each([
    [{ modelValue: 'Land' }, {}],
    [{ modelValue: 'Gone' }, { placeholder: '选择', class: 'kind', size: 'small' }],
    [{ modelValue: '' }, { placeholder: '选择', disabled: '' }],
    [{}, {}],
  ])('draws %j %j as the real select shows it closed', (props, attrs) => expectStandInAsReal(() => mountSelect(props, attrs)));

  it('mounts the real select at once where it cannot be drawn', () => {
    const wrapper = mountSelect({ modelValue: ['Land'] }, { multiple: true });
    expect(wrapper.findComponent(ElSelect).exists()).toBe(true);
  });

  it('opens the real list on a click on the drawing', async () => {
    const wrapper = mountSelect({ modelValue: 'Land' });
    (wrapper.find('.el-select__wrapper').element as HTMLElement).click();
    await flushPromises();
    expect(wrapper.find('input').attributes('aria-expanded')).toBe('true');
    expect([...document.querySelectorAll('.el-select-dropdown__item')].map((item) => item.textContent)).toEqual(['<i>从天而降</i>', 'Rise']);
  });

  it('moves focus into the real select when the drawing takes it', async () => {
    const wrapper = mountSelect({ modelValue: 'Land' });
    (wrapper.find('input').element as HTMLInputElement).focus();
    await flushPromises();
    expect(wrapper.findComponent(ElSelect).exists()).toBe(true);
    expect(document.activeElement).toBe(wrapper.find('input').element);
  });

  it('is named by its form item label, which moves focus into the real select', async () => {
    const Form = defineComponent({
      render: () => h(ElForm, null, () => h(ElFormItem, { label: '地图' }, () => h(OptionSelect, { options: OPTIONS, modelValue: 'Land' }))),
    });
    const wrapper = mount(Form, { attachTo: document.body });
    await flushPromises();
    expect(wrapper.find('label').attributes('for')).toBe(wrapper.find('input').attributes('id'));
    (wrapper.find('label').element as HTMLElement).click();
    await flushPromises();
    expect(wrapper.findComponent(ElSelect).exists()).toBe(true);
    expect(document.activeElement).toBe(wrapper.find('input').element);
  });
});
