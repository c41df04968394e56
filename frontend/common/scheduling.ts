// When work on the page runs. A task run right after a frame has been drawn delays neither that
// frame nor the input that came before it; work cut into pieces or time slices lets the window
// draw and answer input in between. This is the one place that asks the browser for frames,
// tasks, timed waits and idle time: everything else schedules through it, and what it schedules
// can be called off.

/** Calls off what was scheduled, if it has not run yet. */
export type Cancel = () => void;

/** Slices of work the user waits for (a long text written out). */
export const SLICE_MS = 8;
/** Slices of work done ahead of need, which a press may land in. */
export const AHEAD_SLICE_MS = 4;

/** Calls `run` at the next frame, before it is drawn. */
export function atNextFrame(run: () => void): Cancel {
  const frame = requestAnimationFrame(() => run());
  return () => cancelAnimationFrame(frame);
}

/** Calls `run` in a later task, once the one under way has ended and `delayMs` have passed. */
export function inLaterTask(run: () => void, delayMs = 0): Cancel {
  const timer = setTimeout(run, delayMs);
  return () => clearTimeout(timer);
}

/** Calls `run` in a task right after the next frame has been drawn. */
export function afterNextFrame(run: () => void): Cancel {
  let cancelTask: Cancel | undefined;
  const cancelFrame = atNextFrame(() => (cancelTask = inLaterTask(run)));
  return () => {
    cancelFrame();
    cancelTask?.();
  };
}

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

/** Resolves once the frame after the next one has begun: what was rendered is on screen. */
export function drawn(): Promise<void> {
  return new Promise((resolve) => atNextFrame(() => atNextFrame(resolve)));
}

/**
 * Resolves when the browser says it is idle or, where it has no idle callback (WebKitGTK), just
 * after the next frame has been drawn.
 */
export function idle(): Promise<void> {
  return new Promise((resolve) => {
    if (typeof requestIdleCallback === 'function') requestIdleCallback(() => resolve());
    else afterNextFrame(resolve);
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

/**
 * Pieces waiting to run, one after each frame, in the order they were given; the first stays
 * while it runs, so that a piece it gives waits for a frame of its own.
 */
const pieces: { run: () => void }[] = [];

// A piece that fails is reported and the queue goes on: every later piece, whoever gave it,
// waits behind it.
function runNextPiece(): void {
  try {
    pieces[0]?.run();
  } catch (error) {
    console.error(error);
  }
  pieces.shift();
  if (pieces.length > 0) afterNextFrame(runNextPiece);
}

/**
 * Runs `piece` in a task after a frame, one piece after each frame whoever gave them, so that no
 * frame or input waits for more than one. `thisFrame`: the caller runs at a frame already (in an
 * `atNextFrame` callback), so a first piece runs right after it.
 */
export function oneAfterEachFrame(piece: () => void, { thisFrame = false } = {}): Cancel {
  const entry = { run: piece };
  pieces.push(entry);
  if (pieces.length === 1) {
    if (thisFrame) inLaterTask(runNextPiece);
    else afterNextFrame(runNextPiece);
  }
  return () => {
    const at = pieces.indexOf(entry);
    if (at > 0) pieces.splice(at, 1);
    // The first is already scheduled to run: it runs nothing.
    else if (at === 0) entry.run = () => undefined;
  };
}
