import { mount } from '@vue/test-utils';
import { describe, expect, it, vi } from 'vitest';
import type { TemplateField } from '../../document/resourceModel/fieldSpec';
import OptionalGroupField from './OptionalGroupField.vue';

const group: TemplateField = {
  value: 'Boss',
  label: '首领',
  property: {
    type: 'optional-group',
    info: '启用首领<b>',
    tip: '首领说明',
    properties: [
      { value: 'Hp', label: '血量', property: { type: 'number' } },
      { value: 'Name', label: '名字', property: { type: 'text' } },
      { value: 'Angry', label: '愤怒', property: { type: 'boolean' } },
      { value: 'Pool', label: '池', property: { type: 'select-pool', options: 'opts' } },
      { value: 'Kind', label: '种类', property: { type: 'select', options: 'opts' } },
      { value: 'Where', label: '区域', property: { type: 'region' } },
    ],
  },
};

function shown(props: Record<string, unknown>) {
  return mount(OptionalGroupField, {
    props: {
      property: group,
      values: { Hp: 3, Name: 'x', Angry: true, Pool: ['a'], Kind: 'a' },
      setValue: vi.fn(),
      getSelectOptions: () => [{ value: 'a', label: '甲' }],
      getOptionLabel: (_options: unknown, item: unknown) => `#${String(item)}`,
      ...props,
    },
  });
}

describe('OptionalGroupField', () => {
  it('shows its caption as text, the required mark, the tip and one widget per known sub-field type', () => {
    const wrapper = shown({ enabled: true, required: true });
    expect(wrapper.find('.el-checkbox').text()).toBe('启用首领<b>*');
    expect(wrapper.find('.optional-group-tip').exists()).toBe(true);
    const items = wrapper.findAll('.optional-group-item');
    expect(items.map((item) => item.find('.el-form-item__label').text())).toEqual(['血量', '名字', '愤怒', '池', '种类', '区域']);
    const widgets = ['.el-input-number', 'textarea', '.el-switch', '.select-pool-field', '.select-field'];
    widgets.forEach((selector, index) => expect(items[index].find(selector).exists()).toBe(true));
    expect(items[5].find('.el-form-item__content').text()).toBe('');
    expect(items[5].find('input, textarea, .el-switch, .select-pool-field').exists()).toBe(false);
    expect(items[3].find('.pool-item-label').text()).toBe('#a');
  });

  it('writes sub-field changes through setValue', async () => {
    const setValue = vi.fn();
    const wrapper = shown({ enabled: true, setValue });
    await wrapper.find('.el-switch').trigger('click');
    await wrapper.find('.pool-remove').trigger('click');
    expect(setValue.mock.calls).toEqual([
      ['Angry', false],
      ['Pool', []],
    ]);
  });

  it('switched off, reports it, resets the group and greys its widgets', async () => {
    const onDisabledReset = vi.fn();
    const wrapper = shown({ enabled: true, onDisabledReset });
    await wrapper.find('.optional-group-header input').setValue(false);
    expect(wrapper.emitted('update:enabled')).toEqual([[false]]);
    expect(onDisabledReset).toHaveBeenCalledWith(group);
    await wrapper.setProps({ enabled: false });
    expect(wrapper.find('.optional-group-body').classes()).toContain('inactive');
    expect(wrapper.find('.el-switch').classes()).toContain('is-disabled');
    expect(wrapper.find('textarea').attributes('disabled')).toBeDefined();
  });

  it('switched on, does not reset', async () => {
    const onDisabledReset = vi.fn();
    const wrapper = shown({ enabled: false, onDisabledReset });
    await wrapper.find('.optional-group-header input').setValue(true);
    expect(wrapper.emitted('update:enabled')).toEqual([[true]]);
    expect(onDisabledReset).not.toHaveBeenCalled();
  });
});
