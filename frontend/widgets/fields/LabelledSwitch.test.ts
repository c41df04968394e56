import { flushPromises, mount } from '@vue/test-utils';
import { ElForm, ElSwitch } from 'element-plus';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { h } from 'vue';
import { comparableMarkup } from '../../testing/standInDrawing';
import LabelledSwitch from './LabelledSwitch.vue';
import { realSwitch } from '../standIns/realControls';

afterEach(() => {
  document.body.innerHTML = '';
});

/** The switch, in a form of these props (as Element Plus's form gives disabled and size). */
function mountSwitch(modelValue: unknown, form: { disabled?: boolean; size?: 'small' } = {}) {
  const onUpdate = vi.fn();
  const wrapper = mount(() => h(ElForm, form, () => h(LabelledSwitch, { label: '启用迷雾：', modelValue, 'onUpdate:modelValue': onUpdate })), {
    attachTo: document.body,
  });
  return { wrapper, onUpdate, drawn: () => wrapper.find('.el-switch'), input: () => wrapper.find<HTMLInputElement>('.el-switch__input') };
}

// Both hold the state in the checkbox's property, compared apart; the test DOM also shows the
// property as an attribute where it was set on a new element, as Vue sets the drawing's.
const markup = (html: string) => comparableMarkup(html).replace(/ checked=""/, '');

const isReal = (wrapper: ReturnType<typeof mountSwitch>['wrapper']) => wrapper.findComponent(ElSwitch).exists();

describe('LabelledSwitch', () => {
  it.each([
    [true, {}],
    [false, {}],
    [true, { disabled: true }],
    [false, { disabled: true }],
    [false, { size: 'small' as const }],
  ])('draws %j in a form of %j as Element Plus does', async (on, form) => {
    const { wrapper, input } = mountSwitch(on, form);
    const real = mount(() => h(ElForm, form, () => h(ElSwitch, { modelValue: on })), { attachTo: document.body });
    await flushPromises();
    expect(isReal(wrapper)).toBe(false);
    expect(markup(wrapper.find('.el-switch').html())).toBe(markup(real.find('.el-switch').html()));
    expect(input().element.checked).toBe(on);
    expect(real.find<HTMLInputElement>('.el-switch__input').element.checked).toBe(on);
  });

  it.each([
    [true, false],
    [false, true],
    ['yes', true],
  ])('stored %j: a click on the drawing stores %j once, then the real switch is in its place', async (stored, flipped) => {
    const { wrapper, onUpdate, drawn } = mountSwitch(stored);
    await drawn().trigger('click');
    expect(onUpdate.mock.calls).toEqual([[flipped]]);
    await vi.waitFor(() => expect(isReal(wrapper)).toBe(true));
    expect(onUpdate).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['Enter on its checkbox', (input: HTMLInputElement) => input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }))],
    ['a click on its checkbox (what Space does)', (input: HTMLInputElement) => input.click()],
  ])('flips once on %s', async (_, press) => {
    const { onUpdate, input } = mountSwitch(false);
    press(input().element);
    await flushPromises();
    expect(onUpdate.mock.calls).toEqual([[true]]);
  });

  it('flips nowhere while its form is disabled', async () => {
    const { onUpdate, drawn, input } = mountSwitch(false, { disabled: true });
    await drawn().trigger('click');
    input().element.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
    await flushPromises();
    expect(onUpdate).not.toHaveBeenCalled();
  });

  it('hands the focus that reached the drawing to the real switch', async () => {
    const { wrapper, onUpdate, input } = mountSwitch(false);
    input().element.focus();
    await vi.waitFor(() => expect(isReal(wrapper)).toBe(true));
    await flushPromises();
    expect(document.activeElement).toBe(input().element);
    expect(onUpdate).not.toHaveBeenCalled();
  });

  it('leaves a focus that moved on before the real switch took the drawing\'s place where it went', async () => {
    const { wrapper, input } = mountSwitch(false);
    const next = document.body.appendChild(document.createElement('input'));
    input().element.focus();
    next.focus();
    await realSwitch.load();
    await flushPromises();
    expect(document.activeElement).toBe(next);
    expect(isReal(wrapper)).toBe(false);
  });

  it('only fetches the real code under a pointer, so that a press on the drawing is never cut short', async () => {
    const { wrapper, drawn } = mountSwitch(false);
    await drawn().trigger('pointerover');
    await realSwitch.load();
    await flushPromises();
    expect(isReal(wrapper)).toBe(false);
  });
});
