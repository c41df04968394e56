import { mount } from '@vue/test-utils';
import { describe, expect, it } from 'vitest';
import AttributesField from './AttributesField.vue';

describe('AttributesField', () => {
  it('asks its owner to edit, in warning colour while the field holds an override', async () => {
    const wrapper = mount(AttributesField);
    expect(wrapper.text()).toBe('编辑属性');
    expect(wrapper.classes()).toContain('el-button--primary');
    await wrapper.setProps({ hasData: true });
    expect(wrapper.classes()).toContain('el-button--warning');
    await wrapper.trigger('click');
    expect(wrapper.emitted('edit')).toHaveLength(1);
    await wrapper.setProps({ disabled: true });
    await wrapper.trigger('click');
    expect(wrapper.emitted('edit')).toHaveLength(1);
  });
});
