import { mount } from '@vue/test-utils';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { defineComponent, h, KeepAlive, nextTick, ref, type Ref } from 'vue';
import { readTemplatesAhead, takeTemplatesReadAhead } from './templates/templateReadAhead';
import { dropReadAheadOnFailure, IDLE_BEFORE_FETCH_MS, loadedWhileShownAndIdle, loadWhenIdle } from './toolCode';

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('loadWhenIdle', () => {
  it('loads once the page has had no input for the idle time, a press starting the wait again', async () => {
    const load = vi.fn(() => Promise.resolve());
    loadWhenIdle(load);
    await vi.advanceTimersByTimeAsync(IDLE_BEFORE_FETCH_MS - 100);
    window.dispatchEvent(new Event('pointerdown'));
    await vi.advanceTimersByTimeAsync(IDLE_BEFORE_FETCH_MS - 100);
    expect(load).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(200);
    expect(load).toHaveBeenCalledTimes(1);
    window.dispatchEvent(new Event('pointerdown'));
    await vi.advanceTimersByTimeAsync(2 * IDLE_BEFORE_FETCH_MS);
    expect(load).toHaveBeenCalledTimes(1);
  });

  it('never loads once stopped', async () => {
    const load = vi.fn(() => Promise.resolve());
    loadWhenIdle(load)();
    await vi.advanceTimersByTimeAsync(2 * IDLE_BEFORE_FETCH_MS);
    expect(load).not.toHaveBeenCalled();
  });

  it('never loads once stopped after the idle time, with the frame still to come', async () => {
    const load = vi.fn(() => Promise.resolve());
    const stop = loadWhenIdle(load);
    await vi.advanceTimersByTimeAsync(IDLE_BEFORE_FETCH_MS);
    stop();
    await vi.advanceTimersByTimeAsync(2 * IDLE_BEFORE_FETCH_MS);
    expect(load).not.toHaveBeenCalled();
  });
});

/** A page kept alive behind another one, which loads with `loadedWhileShownAndIdle`; `shown` shows it. */
function keptPage(load: () => Promise<unknown>) {
  let loaded!: Readonly<Ref<boolean>>;
  const Page = defineComponent({
    setup() {
      loaded = loadedWhileShownAndIdle(load);
      return () => h('p');
    },
  });
  const Other = defineComponent({ setup: () => () => h('i') });
  const shown = ref(true);
  const wrapper = mount(defineComponent({ setup: () => () => h(KeepAlive, null, [shown.value ? h(Page, { key: 'page' }) : h(Other, { key: 'other' })]) }));
  const show = async (on: boolean) => {
    shown.value = on;
    await nextTick();
  };
  return { loaded: () => loaded.value, show, wrapper };
}

describe('loadedWhileShownAndIdle', () => {
  it('waits only while its page is shown, and begins the wait again at the next showing', async () => {
    const load = vi.fn(() => Promise.resolve());
    const page = keptPage(load);
    await vi.advanceTimersByTimeAsync(IDLE_BEFORE_FETCH_MS - 100);
    await page.show(false);
    await vi.advanceTimersByTimeAsync(3 * IDLE_BEFORE_FETCH_MS);
    expect([load.mock.calls.length, page.loaded()]).toEqual([0, false]);
    await page.show(true);
    await vi.advanceTimersByTimeAsync(IDLE_BEFORE_FETCH_MS - 100);
    expect(load).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(200);
    expect([load.mock.calls.length, page.loaded()]).toEqual([1, true]);
    await page.show(false);
    await page.show(true);
    await vi.advanceTimersByTimeAsync(3 * IDLE_BEFORE_FETCH_MS);
    expect(load).toHaveBeenCalledTimes(1);
    page.wrapper.unmount();
  });

  it('counts what arrives while its page is hidden only after a later showing has stood idle', async () => {
    let arrive: () => void = () => undefined;
    const load = vi.fn(() => new Promise<void>((resolve) => (arrive = resolve)));
    const page = keptPage(load);
    await vi.advanceTimersByTimeAsync(IDLE_BEFORE_FETCH_MS + 100);
    expect(load).toHaveBeenCalledTimes(1);
    await page.show(false);
    arrive();
    await vi.advanceTimersByTimeAsync(0);
    expect(page.loaded()).toBe(false);
    await page.show(true);
    expect(page.loaded()).toBe(false);
    await vi.advanceTimersByTimeAsync(IDLE_BEFORE_FETCH_MS + 100);
    arrive();
    await vi.advanceTimersByTimeAsync(0);
    expect([load.mock.calls.length, page.loaded()]).toEqual([2, true]);
    page.wrapper.unmount();
  });
});

describe('dropReadAheadOnFailure', () => {
  it.each([
    ['fails to load drops the template read started ahead', () => Promise.reject('gone'), undefined],
    ['loads keeps it for the tool', () => Promise.resolve('code'), ['[]']],
  ])('code that %s', async (_case, load, kept) => {
    readTemplatesAhead(() => Promise.resolve(['[]']));
    await dropReadAheadOnFailure(load)().catch(() => undefined);
    expect(await takeTemplatesReadAhead()).toEqual(kept);
  });
});
