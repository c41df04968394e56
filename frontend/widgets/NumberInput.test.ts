import { mount } from '@vue/test-utils';
import { describe, expect, it } from 'vitest';
import { nextTick } from 'vue';
import NumberInput from './NumberInput.vue';

function mountInput(props: Record<string, unknown>) {
  const wrapper = mount(NumberInput, {
    props: { ...props, 'onUpdate:modelValue': (modelValue: unknown) => wrapper.setProps({ modelValue }) },
    attachTo: document.body,
  });
  return wrapper;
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
    [0.05, { min: 0.1, precision: 1 }, '0.05'],
    [120, { max: 100 }, '120'],
    ['7', { min: 1 }, '7'],
  ])('shows the stored %j without applying the bounds and leaves it alone (%j)', async (modelValue, props, shown) => {
    const wrapper = mountInput({ modelValue, ...props });
    await nextTick();
    expect(nativeInput(wrapper).value).toBe(shown);
    expect(wrapper.emitted('update:modelValue')).toBeUndefined();
    wrapper.unmount();
  });

  it.each([
    ['"−" on 0 below the minimum', 0, { min: 1, max: 10 }, '.el-input-number__decrease', undefined],
    ['"−" on 0.05 finer than the precision', 0.05, { min: 0.1, precision: 1 }, '.el-input-number__decrease', undefined],
    ['"+" on 0 below the minimum', 0, { min: 1, max: 10 }, '.el-input-number__increase', [[1]]],
    ['"+" on 0.05 finer than the precision', 0.05, { min: 0.1, precision: 1 }, '.el-input-number__increase', [[1.1]]],
  ])('%s stores %j', async (_case, modelValue, props, button, emitted) => {
    const wrapper = mountInput({ modelValue, ...props });
    await wrapper.find(button).trigger('mousedown');
    document.dispatchEvent(new MouseEvent('mouseup'));
    expect(wrapper.emitted('update:modelValue')).toEqual(emitted);
    wrapper.unmount();
  });

  it.each([
    [0.05, { precision: 1 }, '0.05'],
    [2.25, { precision: 0 }, '2.25'],
    [0.5, { precision: 1 }, '0.5'],
  ])('shows the stored %j finer than its precision as it is (%j)', async (modelValue, props, shown) => {
    const wrapper = mountInput({ modelValue, ...props });
    await nextTick();
    expect(nativeInput(wrapper).value).toBe(shown);
    wrapper.unmount();
  });

  it('brings what the user enters within the bounds', async () => {
    const wrapper = mountInput({ modelValue: 3, min: 1, max: 10 });
    const input = nativeInput(wrapper);
    input.value = '50';
    input.dispatchEvent(new Event('input'));
    expect(wrapper.emitted('update:modelValue')).toEqual([[10]]);
    wrapper.unmount();
  });

  it.each([
    ['a required field gets its default back when it loses focus', { emptyValue: 300 }, 300],
    ['an optional field stores nothing', {}, undefined],
  ])('emptied, %s', async (_case, props, stored) => {
    const wrapper = mountInput({ modelValue: 150, precision: 0, ...props });
    const input = nativeInput(wrapper);
    input.value = '';
    input.dispatchEvent(new Event('input'));
    input.dispatchEvent(new Event('change'));
    input.dispatchEvent(new Event('blur'));
    await nextTick();
    expect(wrapper.props('modelValue')).toBe(stored);
    expect(wrapper.emitted('update:modelValue')).not.toContainEqual([null]);
    wrapper.unmount();
  });
});
