import { mount } from '@vue/test-utils';
import { describe, expect, it } from 'vitest';
import { nextTick } from 'vue';
import NumberInput from './NumberInput.vue';

function mountInput(props: Record<string, unknown>) {
  return mount(NumberInput, { props, attachTo: document.body });
}

const nativeInput = (wrapper: ReturnType<typeof mountInput>) => wrapper.find('input').element as HTMLInputElement;

describe('NumberInput', () => {
  it.each([
    [{ precision: 1 }, '0.1'],
    [{ precision: 0, step: 25 }, '1'],
    [{ step: 0.5 }, 'any'],
  ])('with %j carries the native step %s', (props, step) => {
    const wrapper = mountInput({ modelValue: 3, ...props });
    expect(nativeInput(wrapper).getAttribute('step')).toBe(step);
    wrapper.unmount();
  });

  it('follows a changed precision', async () => {
    const wrapper = mountInput({ modelValue: 3, precision: 1 });
    await wrapper.setProps({ precision: 2 } as never);
    expect(nativeInput(wrapper).getAttribute('step')).toBe('0.01');
    wrapper.unmount();
  });

  it.each([
    [0, { min: 1, precision: 0 }, '0'],
    [0.05, { min: 0.1, precision: 1 }, '0.1'],
    [120, { max: 100 }, '120'],
    ['7', { min: 1 }, '7'],
  ])('shows the stored %j without applying the bounds and leaves it alone (%j)', async (modelValue, props, shown) => {
    const wrapper = mountInput({ modelValue, ...props });
    await nextTick();
    expect(nativeInput(wrapper).value).toBe(shown);
    expect(wrapper.emitted('update:modelValue')).toBeUndefined();
    wrapper.unmount();
  });

  it('brings what the user enters within the bounds', async () => {
    const wrapper = mountInput({ modelValue: 0, min: 1, max: 10 });
    await wrapper.find('.el-input-number__decrease').trigger('mousedown');
    document.dispatchEvent(new MouseEvent('mouseup'));
    const input = nativeInput(wrapper);
    input.value = '50';
    input.dispatchEvent(new Event('input'));
    expect(wrapper.emitted('update:modelValue')).toEqual([[1], [10]]);
    wrapper.unmount();
  });
});
