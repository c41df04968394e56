import { mount } from '@vue/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { defineComponent, h, nextTick, ref } from 'vue';
import { scrollStep, useOverflowScroll } from './useOverflowScroll';

afterEach(() => vi.unstubAllGlobals());

/** A bar 200 px wide whose content is `content` px wide, scrolled to `left`. */
function sizedBar(content: number, left: number): HTMLElement {
  const element = document.createElement('div');
  Object.defineProperties(element, {
    clientWidth: { value: 200 },
    scrollWidth: { value: content },
    scrollLeft: { value: left, writable: true },
  });
  return element;
}

function host(element: HTMLElement) {
  let state!: ReturnType<typeof useOverflowScroll>;
  const wrapper = mount(
    defineComponent({
      setup() {
        const bar = ref<HTMLElement | null>(null);
        state = useOverflowScroll(bar);
        return () => h('div', { ref: (node) => (bar.value = node === null ? null : element) });
      },
    }),
  );
  return { wrapper, state: () => state };
}

describe('useOverflowScroll', () => {
  it.each([
    [100, 80],
    [1000, 700],
  ])('a visible width of %i scrolls by %i', (width, step) => {
    expect(scrollStep(width)).toBe(step);
  });

  it.each([
    [150, 0, false, true, true],
    [500, 0, true, true, false],
    [500, 150, true, false, false],
    [500, 300, true, false, true],
  ])('content %i scrolled to %i: overflowing %s, at start %s, at end %s', async (content, left, overflowing, atStart, atEnd) => {
    const { state } = host(sizedBar(content, left));
    await nextTick();
    expect([state().overflowing.value, state().atStart.value, state().atEnd.value]).toEqual([overflowing, atStart, atEnd]);
  });

  it('measures again on scrolling and stops watching on unmount', async () => {
    const observer = { observe: vi.fn(), disconnect: vi.fn() };
    vi.stubGlobal('ResizeObserver', vi.fn(() => observer));
    const element = sizedBar(500, 0);
    const { wrapper, state } = host(element);
    await nextTick();
    element.scrollLeft = 300;
    element.dispatchEvent(new Event('scroll'));
    expect(state().atEnd.value).toBe(true);
    expect(observer.observe).toHaveBeenCalledWith(element);
    wrapper.unmount();
    expect(observer.disconnect).toHaveBeenCalled();
    element.scrollLeft = 0;
    element.dispatchEvent(new Event('scroll'));
    expect(state().atStart.value).toBe(false);
  });

  it('falls back to window resizes without a resize observer', async () => {
    vi.stubGlobal('ResizeObserver', undefined);
    const added = vi.spyOn(window, 'addEventListener');
    const removed = vi.spyOn(window, 'removeEventListener');
    const { wrapper } = host(sizedBar(500, 0));
    await nextTick();
    const listener = added.mock.calls.find(([type]) => type === 'resize')![1];
    wrapper.unmount();
    expect(removed).toHaveBeenCalledWith('resize', listener);
  });
});
