import { mount } from '@vue/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { nextTick } from 'vue';
import BelowFold from './BelowFold.vue';
import { mountSoon } from './belowFold';

// Frames every 16 ms, on fake timers.
const FRAME_MS = 16;

function mountAt(top: number) {
  vi.spyOn(HTMLElement.prototype, 'getBoundingClientRect').mockReturnValue({ top } as DOMRect);
  return mount(BelowFold, { slots: { default: '<section class="low">内容</section>' }, attachTo: document.body });
}

beforeEach(() => vi.useFakeTimers({ toFake: ['requestAnimationFrame', 'cancelAnimationFrame', 'setTimeout', 'clearTimeout'] }));
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

describe('BelowFold', () => {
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

describe('mountSoon', () => {
  it('mounts nothing once its owner called it off, whether before the frame or while put off', async () => {
    const mounted: string[] = [];
    mountSoon(() => false, () => mounted.push('seen'))();
    mountSoon(() => true, () => mounted.push('kept'));
    const cancelPutOff = mountSoon(() => true, () => mounted.push('below'));
    // The frame, and the task right after it.
    await vi.advanceTimersByTimeAsync(FRAME_MS + 1);
    expect(mounted).toEqual(['kept']);
    cancelPutOff();
    await vi.advanceTimersByTimeAsync(FRAME_MS * 4);
    expect(mounted).toEqual(['kept']);
  });
});
