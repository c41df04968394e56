import { mount } from '@vue/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { nextTick } from 'vue';
import BelowFold from './BelowFold.vue';

function mountAt(top: number) {
  vi.spyOn(HTMLElement.prototype, 'getBoundingClientRect').mockReturnValue({ top } as DOMRect);
  return mount(BelowFold, { slots: { default: '<section class="low">内容</section>' }, attachTo: document.body });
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
  ])('when %s, its content is there before the first frame is drawn: %s', async (_case, top, before) => {
    const wrapper = mountAt(top);
    expect(wrapper.find('.low').exists()).toBe(false);
    vi.advanceTimersToNextFrame();
    await nextTick();
    expect(wrapper.find('.low').exists()).toBe(before);
    vi.runOnlyPendingTimers();
    await nextTick();
    expect(wrapper.find('.low').exists()).toBe(true);
    wrapper.unmount();
  });

  it('content put off below the window mounts one piece after each frame, in page order', async () => {
    vi.spyOn(HTMLElement.prototype, 'getBoundingClientRect').mockReturnValue({ top: window.innerHeight } as DOMRect);
    const wrapper = mount(
      { components: { BelowFold }, template: '<BelowFold><p class="first" /></BelowFold><BelowFold><p class="second" /></BelowFold>' },
      { attachTo: document.body },
    );
    vi.advanceTimersToNextFrame();
    const next = async () => {
      vi.advanceTimersToNextTimer();
      await nextTick();
      return [wrapper.find('.first').exists(), wrapper.find('.second').exists()];
    };
    expect(await next()).toEqual([true, false]);
    expect(await next()).toEqual([true, false]);
    expect(await next()).toEqual([true, true]);
    wrapper.unmount();
  });
});
