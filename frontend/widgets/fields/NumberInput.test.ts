import { enableAutoUnmount, flushPromises, mount, type VueWrapper } from '@vue/test-utils';
import { ElForm, ElFormItem, ElInputNumber } from 'element-plus';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { defineComponent, h, nextTick } from 'vue';
import { expectStandInAsReal } from '../../testing/standInDrawing';
import NumberInput from './NumberInput.vue';
import { realNumberInput } from '../standIns/realControls';

enableAutoUnmount(afterEach);

// Mounted and reached, so that the real input is in place.
async function mountInput(props: Record<string, unknown>) {
  const wrapper = mount(NumberInput, {
    props: { ...props, 'onUpdate:modelValue': (modelValue: unknown) => wrapper.setProps({ modelValue }) },
    attachTo: document.body,
  });
  await wrapper.trigger('pointerover');
  return wrapper;
}

const nativeInput = (wrapper: VueWrapper) => wrapper.find('input').element as HTMLInputElement;

describe('NumberInput', () => {
  it.each([
    [{ precision: 1 }, '0.1'],
    [{ precision: 0, step: 25 }, '1'],
    [{ step: 0.5 }, 'any'],
  ])('with %j carries the native step %s', async (props, step) => {
    const wrapper = await mountInput({ modelValue: 3, ...props });
    expect(nativeInput(wrapper).getAttribute('step')).toBe(step);
    wrapper.unmount();
  });

  it('follows a changed precision', async () => {
    const wrapper = await mountInput({ modelValue: 3, precision: 1 });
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
    const wrapper = await mountInput({ modelValue, ...props });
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
    const wrapper = await mountInput({ modelValue, ...props });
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
    const wrapper = await mountInput({ modelValue, ...props });
    await nextTick();
    expect(nativeInput(wrapper).value).toBe(shown);
    wrapper.unmount();
  });

  it('brings what the user enters within the bounds', async () => {
    const wrapper = await mountInput({ modelValue: 3, min: 1, max: 10 });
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
    const wrapper = await mountInput({ modelValue: 150, precision: 0, ...props });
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

describe('NumberInput drawn until first reached', () => {
  // Focus hands the drawing over once the task that gave it is done.
  const settled = async () => {
    await new Promise((resolve) => setTimeout(resolve));
    await flushPromises();
  };
  const mountDrawn = (props: Record<string, unknown>, attrs: Record<string, unknown> = {}) =>
    mount(NumberInput, { props: props as never, attrs, attachTo: document.body });
  afterEach(() => vi.restoreAllMocks());

  it.each([
    [{ modelValue: 3 }, {}],
    [{ modelValue: 1.25, precision: 1, min: 0 }, { size: 'small', class: 'x', style: 'width: 80px', placeholder: '数量' }],
    [{ modelValue: 3, precision: 2, max: 5 }, { step: 0.5 }],
    [{ modelValue: 0, min: 1, max: 10 }, { disabled: '' }],
    [{ modelValue: 120, max: 100 }, { 'controls-position': 'right' }],
    [{ modelValue: '7', min: 1 }, {}],
    [{ modelValue: '0', min: 1, precision: 0 }, {}],
    [{ modelValue: 'abc' }, {}],
    [{ modelValue: '' }, { placeholder: '不填' }],
    [{ modelValue: '', emptyValue: 5 }, {}],
    [{ modelValue: null }, {}],
    [{}, { id: 'flag' }],
  ])('draws %j %j as the real input shows it', (props, attrs) =>
    expectStandInAsReal(() => mountDrawn(props, attrs), ElInputNumber),
  );

  it('is the real input at once where it cannot be drawn, and stores what is typed into it', async () => {
    const update = vi.fn();
    const wrapper = mountDrawn({ modelValue: 3, 'onUpdate:modelValue': update }, { name: 'count' });
    expect(wrapper.findComponent(ElInputNumber).exists()).toBe(true);
    await wrapper.find('input').setValue('8');
    expect(update).toHaveBeenCalledWith(8);
  });

  it('hands what a script entered into the drawing over to the real input', async () => {
    const update = vi.fn();
    const wrapper = mountDrawn({ modelValue: 3, min: 1, 'onUpdate:modelValue': update });
    const input = wrapper.find('input').element as HTMLInputElement;
    input.focus();
    input.value = '12';
    input.dispatchEvent(new Event('input', { bubbles: true }));
    input.dispatchEvent(new Event('change', { bubbles: true }));
    input.blur();
    await settled();
    expect(wrapper.findComponent(ElInputNumber).exists()).toBe(true);
    expect(update).toHaveBeenLastCalledWith(12);
    expect(document.activeElement).toBe(document.body);
  });

  it('stores what is typed into the drawing at once, as the real input does', async () => {
    const update = vi.fn((modelValue: unknown) => wrapper.setProps({ modelValue }));
    const wrapper = mountDrawn({ modelValue: 3, max: 10, precision: 1, 'onUpdate:modelValue': update });
    const input = wrapper.find('input').element as HTMLInputElement;
    input.value = '12.34';
    input.dispatchEvent(new Event('input', { bubbles: true }));
    expect(update.mock.calls).toEqual([[10]]);
    await settled();
    expect(wrapper.findComponent(ElInputNumber).exists()).toBe(true);
    expect(update.mock.calls).toEqual([[10]]);
    expect((wrapper.find('input').element as HTMLInputElement).value).toBe('12.34');
  });

  it('moves focus into the real input when the drawing takes it', async () => {
    const wrapper = mountDrawn({ modelValue: 3 });
    (wrapper.find('input').element as HTMLInputElement).focus();
    await settled();
    expect(wrapper.findComponent(ElInputNumber).exists()).toBe(true);
    expect(document.activeElement).toBe(wrapper.find('input').element);
  });

  it('reaches for nothing once unmounted while its focus waits for the task that gave it', async () => {
    const wrapper = mountDrawn({ modelValue: 3 });
    (wrapper.find('input').element as HTMLInputElement).focus();
    wrapper.unmount();
    const lookedForRealInput = vi.spyOn(realNumberInput, 'current');
    await settled();
    expect(lookedForRealInput).not.toHaveBeenCalled();
  });

  it.each([
    ['.el-input-number__decrease', 2],
    ['.el-input-number__increase', 4],
  ])('steps once on a click on %s of the drawing', async (button, stored) => {
    const update = vi.fn();
    const wrapper = mountDrawn({ modelValue: 3, 'onUpdate:modelValue': update });
    await wrapper.find(button).trigger('click');
    await flushPromises();
    expect(update.mock.calls).toEqual([[stored]]);
  });

  it('is named by its form item label, which moves focus into the real input', async () => {
    const Form = defineComponent({
      render: () => h(ElForm, null, () => h(ElFormItem, { label: '间隔' }, () => h(NumberInput, { modelValue: 3 }))),
    });
    const wrapper = mount(Form, { attachTo: document.body });
    await flushPromises();
    expect(wrapper.findComponent(ElInputNumber).exists()).toBe(false);
    (wrapper.find('label').element as HTMLLabelElement).click();
    await settled();
    expect(document.activeElement).toBe(wrapper.find('input').element);
  });

  it('stays drawn until the real input code is in, which then takes over what was typed and the focus', async () => {
    let arrive!: () => void;
    const code = new Promise<void>((resolve) => (arrive = resolve)).then(() => {
      vi.restoreAllMocks();
      return ElInputNumber;
    });
    vi.spyOn(realNumberInput, 'current').mockReturnValue(undefined);
    vi.spyOn(realNumberInput, 'load').mockReturnValue(code);
    const update = vi.fn();
    const wrapper = mountDrawn({ modelValue: 3, 'onUpdate:modelValue': update });
    const drawn = wrapper.find('input').element as HTMLInputElement;
    drawn.focus();
    drawn.value = '5';
    drawn.dispatchEvent(new Event('input', { bubbles: true }));
    await settled();
    expect(wrapper.findComponent(ElInputNumber).exists()).toBe(false);
    expect(update.mock.calls).toEqual([[5]]);
    arrive();
    await settled();
    expect(wrapper.findComponent(ElInputNumber).exists()).toBe(true);
    expect(document.activeElement).toBe(wrapper.find('input').element);
    expect((wrapper.find('input').element as HTMLInputElement).value).toBe('5');
  });
});
