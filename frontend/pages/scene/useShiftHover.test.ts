import { mount } from '@vue/test-utils';
import { describe, expect, it } from 'vitest';
import { defineComponent, ref } from 'vue';
import { useShiftHover } from './useShiftHover';

function withShiftHover(disabled = false) {
  let hover!: ReturnType<typeof useShiftHover>;
  const wrapper = mount(defineComponent({ setup: () => ((hover = useShiftHover(ref(disabled))), () => null) }));
  return { wrapper, hover };
}

const mouse = (shiftKey: boolean) => new MouseEvent('mouseenter', { shiftKey });
const key = (type: 'keydown' | 'keyup', shiftKey: boolean) => document.dispatchEvent(new KeyboardEvent(type, { key: 'Shift', shiftKey }));

describe('useShiftHover', () => {
  const a = {};
  const b = {};

  it.each<[string, (hover: ReturnType<typeof useShiftHover>) => void, boolean, boolean]>([
    ['entering with Shift held', (hover) => hover.enter(a, mouse(true)), true, false],
    ['entering without Shift', (hover) => hover.enter(a, mouse(false)), false, false],
    ['pressing Shift over both', (hover) => (hover.enter(a, mouse(false)), hover.enter(b, mouse(false)), key('keydown', true)), true, true],
    ['releasing Shift', (hover) => (hover.enter(a, mouse(true)), key('keyup', false)), false, false],
    ['leaving forgets the item', (hover) => (hover.enter(a, mouse(true)), hover.leave(a), key('keydown', true)), false, false],
    ['the window losing focus', (hover) => (hover.enter(a, mouse(true)), window.dispatchEvent(new Event('blur'))), false, false],
  ])('%s', (_, act, overA, overB) => {
    const { wrapper, hover } = withShiftHover();
    act(hover);
    expect([hover.isShift(a), hover.isShift(b)]).toEqual([overA, overB]);
    wrapper.unmount();
  });

  it('records nothing while disabled', () => {
    const { hover } = withShiftHover(true);
    hover.enter(a, mouse(true));
    expect(hover.isShift(a)).toBe(false);
  });

  it('stops listening to the document when unmounted', () => {
    const { wrapper, hover } = withShiftHover();
    hover.enter(a, mouse(false));
    wrapper.unmount();
    key('keydown', true);
    expect(hover.isShift(a)).toBe(false);
  });
});
