// A task run every few milliseconds between start and stop; starting twice keeps one timer.
export function repeatingTask(run: () => Promise<void>, intervalMs: number) {
  let timer: ReturnType<typeof setInterval> | undefined;

  function start(): void {
    if (timer === undefined) timer = setInterval(() => void run(), intervalMs);
  }

  function stop(): void {
    if (timer !== undefined) clearInterval(timer);
    timer = undefined;
  }

  return { start, stop };
}
