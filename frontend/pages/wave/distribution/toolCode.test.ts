import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { IDLE_BEFORE_FETCH_MS, loadWhenIdle } from './toolCode';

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
});
