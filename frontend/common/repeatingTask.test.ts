import { afterEach, expect, it, vi } from 'vitest';
import { repeatingTask } from './repeatingTask';

afterEach(() => vi.useRealTimers());

it('runs once an interval between start and stop, with one timer however often started', async () => {
  vi.useFakeTimers();
  const run = vi.fn().mockResolvedValue(undefined);
  const task = repeatingTask(run, 100);
  await vi.advanceTimersByTimeAsync(100);
  expect(run).not.toHaveBeenCalled();
  task.start();
  task.start();
  await vi.advanceTimersByTimeAsync(250);
  expect(run).toHaveBeenCalledTimes(2);
  task.stop();
  task.stop();
  await vi.advanceTimersByTimeAsync(300);
  expect(run).toHaveBeenCalledTimes(2);
  task.start();
  await vi.advanceTimersByTimeAsync(100);
  expect(run).toHaveBeenCalledTimes(3);
  task.stop();
});
