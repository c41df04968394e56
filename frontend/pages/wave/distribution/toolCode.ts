// The tool's code is fetched and compiled once the wave page has stood idle a while, so that the
// first opening mounts at once instead of waiting for it; a page switch or the editor's start-up
// never shares its frames with that work.

/** Quiet time on the page, without a press or a key, before the tool's code is fetched. */
export const IDLE_BEFORE_FETCH_MS = 1500;

export const loadDistributionTool = () => import('./DistributionToolDialog.vue');

const INPUT = ['pointerdown', 'keydown', 'wheel'] as const;

/**
 * Calls `load` after `idleMs` without input, in a task after a frame has been drawn so that it
 * delays no frame; answers a function that stops waiting.
 */
export function loadWhenIdle(load: () => Promise<unknown>, idleMs = IDLE_BEFORE_FETCH_MS): () => void {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const stop = () => {
    clearTimeout(timer);
    for (const type of INPUT) window.removeEventListener(type, restart, true);
  };
  function restart(): void {
    clearTimeout(timer);
    timer = setTimeout(() => {
      stop();
      requestAnimationFrame(() => setTimeout(() => void load().catch(() => undefined), 0));
    }, idleMs);
  }
  for (const type of INPUT) window.addEventListener(type, restart, { capture: true, passive: true });
  restart();
  return stop;
}
