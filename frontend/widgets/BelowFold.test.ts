import { mount } from '@vue/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { nextTick } from 'vue';
import BelowFold from './BelowFold.vue';

/** Mounted at `top` in a box scrolling above `clip`, when given. */
function mountAt(top: number, clip?: number) {
  vi.spyOn(HTMLElement.prototype, 'getBoundingClientRect').mockImplementation(function (this: HTMLElement) {
    return (this.classList.contains('below-fold') ? { top } : { bottom: clip ?? window.innerHeight }) as DOMRect;
  });
  const box = document.createElement('div');
  if (clip !== undefined) box.style.overflowY = 'auto';
  document.body.append(box);
  return mount(BelowFold, { slots: { default: '<section class="low">内容</section>' }, attachTo: box });
}

describe('BelowFold', () => {
  beforeEach(() => vi.useFakeTimers({ toFake: ['requestAnimationFrame', 'setTimeout'] }));
  afterEach(() => {
    vi.useRealTimers();
    vi.restoreAllMocks();
  });

  it.each([
    ['the window reaches it', 0, true],
    ['it starts at the bottom edge', window.innerHeight, false],
    ['it starts further down', window.innerHeight + 400, false],
    ['the box it scrolls in reaches it', window.innerHeight - 100, true, window.innerHeight - 50],
    ['it starts below the box it scrolls in', window.innerHeight - 100, false, window.innerHeight - 200],
  ])('when %s, its content is there before the first frame is drawn: %s', async (_case, top, before, clip?: number) => {
    const wrapper = mountAt(top, clip);
    expect(wrapper.find('.low').exists()).toBe(false);
    vi.advanceTimersToNextFrame();
    await nextTick();
    expect(wrapper.find('.low').exists()).toBe(before);
    vi.runOnlyPendingTimers();
    await nextTick();
    expect(wrapper.find('.low').exists()).toBe(true);
    wrapper.unmount();
  });
});
