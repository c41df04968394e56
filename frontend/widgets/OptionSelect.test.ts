import { enableAutoUnmount, mount } from '@vue/test-utils';
import { ElOption, ElSelect } from 'element-plus';
import { afterEach, describe, expect, it, vi } from 'vitest';
import OptionSelect from './OptionSelect.vue';

enableAutoUnmount(afterEach);

describe('OptionSelect', () => {
  it('offers each option by its label, stores its value and passes attributes on', () => {
    const update = vi.fn();
    const wrapper = mount(OptionSelect, {
      props: { options: [{ value: 'Land', label: '<i>从天而降</i>' }, { value: 'Rise' }], modelValue: 'Land' } as never,
      attrs: { placeholder: '选择', disabled: true, 'onUpdate:modelValue': update },
      attachTo: document.body,
    });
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
});
