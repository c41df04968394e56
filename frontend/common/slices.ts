// Long work on the page runs in slices of a few milliseconds, with the window served between
// them (drawing, input), so that no single task holds it up.

export const SLICE_MS = 8;

/**
 * A new task, after what the window has waiting. A message, unlike a timer set from a timer, is
 * not held back a few milliseconds each time.
 */
export function nextTask(): Promise<void> {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      channel.port1.close();
      resolve();
    };
    channel.port2.postMessage(null);
  });
}

/** Tells when a slice's time is up; `next` lets the window draw and answer input meanwhile. */
export function sliceClock(sliceMs = SLICE_MS) {
  let start = performance.now();
  return {
    due: () => performance.now() - start >= sliceMs,
    async next() {
      await nextTask();
      start = performance.now();
    },
  };
}
