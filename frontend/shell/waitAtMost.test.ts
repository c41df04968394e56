import { afterEach, describe, expect, it, vi } from 'vitest';
import { waitAtMost } from './waitAtMost';

afterEach(() => vi.useRealTimers());

describe('waitAtMost', () => {
  it('ends with the task, or at the limit while the task goes on', async () => {
    vi.useFakeTimers();
    let ended = false;
    void waitAtMost(Promise.reject(new Error('offline')), 1000).then(() => (ended = true));
    await vi.advanceTimersByTimeAsync(0);
    expect(ended).toBe(true);

    ended = false;
    void waitAtMost(new Promise(() => undefined), 1000).then(() => (ended = true));
    await vi.advanceTimersByTimeAsync(999);
    expect(ended).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(ended).toBe(true);
  });
});
