/**
 * Waits for `task` to settle, but no longer than `ms`; the task itself goes on. Used where the
 * layout would otherwise wait on the network without bound.
 */
export function waitAtMost(task: Promise<unknown>, ms: number): Promise<void> {
  return new Promise((resolve) => {
    const timer = setTimeout(resolve, ms);
    const done = () => {
      clearTimeout(timer);
      resolve();
    };
    task.then(done, done);
  });
}
