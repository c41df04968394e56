/**
 * Whether the element starts below the window's bottom edge (not laid out, or gone with its
 * component, counts as not below).
 */
export function belowWindow(element: HTMLElement | null | undefined): boolean {
  return !!element?.isConnected && element.getBoundingClientRect().top >= window.innerHeight;
}

/** Mounts put off until after a frame, run one per task in the order they were put off. */
const putOff: (() => void)[] = [];

function mountNextPutOff(): void {
  putOff.shift()?.();
  if (putOff.length > 0) setTimeout(mountNextPutOff, 0);
}

/**
 * Calls `mount` at the next frame, before it is drawn, or, while `later()` says so then, in a task
 * after that frame has been drawn. Mounts put off run one per task, so that no single task holds up
 * the next frame or input with all of them.
 */
export function mountSoon(later: () => boolean, mount: () => void): void {
  requestAnimationFrame(() => {
    if (!later()) return mount();
    putOff.push(mount);
    if (putOff.length === 1) setTimeout(mountNextPutOff, 0);
  });
}
