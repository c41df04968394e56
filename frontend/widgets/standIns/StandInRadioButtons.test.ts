import { mount } from '@vue/test-utils';
import { describe, expect, it } from 'vitest';
import StandInRadioButtons from './StandInRadioButtons.vue';

const OPTIONS = [
  { value: 'a', label: '甲' },
  { value: 'b', label: '乙' },
];

function mountGroup(props: Record<string, unknown> = {}) {
  return mount(StandInRadioButtons, { props: { modelValue: 'a', options: OPTIONS, ...props } });
}

describe('StandInRadioButtons', () => {
  it.each([
    [{}, [['el-radio-button', 'is-active'], ['el-radio-button']]],
    [{ size: 'small' }, [['el-radio-button', 'is-active', 'el-radio-button--small'], ['el-radio-button', 'el-radio-button--small']]],
    [{ disabled: true }, [['el-radio-button', 'is-active', 'is-disabled'], ['el-radio-button', 'is-disabled']]],
  ])('with %j carries the classes of Element Plus %j', (props, classes) => {
    const wrapper = mountGroup(props);
    expect(wrapper.classes()).toEqual(['el-radio-group']);
    expect(wrapper.findAll('label').map((label) => label.classes())).toEqual(classes);
    expect(wrapper.findAll('.el-radio-button__inner').map((inner) => inner.text())).toEqual(['甲', '乙']);
  });

  it('asks for the chosen value and checks it once the parent takes it', async () => {
    const wrapper = mountGroup();
    const second = wrapper.findAll('input')[1];
    await second.setValue(true);
    expect(wrapper.emitted('update:modelValue')).toEqual([['b']]);
    await wrapper.setProps({ modelValue: 'b' });
    expect(wrapper.findAll('input').map((input) => (input.element as HTMLInputElement).checked)).toEqual([false, true]);
    expect(wrapper.find('.is-active').text()).toBe('乙');
  });

  it('keeps the shown choice when the parent does not take the new one', async () => {
    const wrapper = mountGroup();
    await wrapper.findAll('input')[1].setValue(true);
    expect(wrapper.find('.is-active').text()).toBe('甲');
  });

  it('marks the focused button', async () => {
    const wrapper = mountGroup();
    await wrapper.findAll('input')[1].trigger('focus');
    expect(wrapper.findAll('label')[1].classes()).toContain('is-focus');
    await wrapper.findAll('input')[1].trigger('blur');
    expect(wrapper.findAll('label')[1].classes()).not.toContain('is-focus');
  });
});
