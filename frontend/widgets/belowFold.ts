/**
 * Whether the element starts below the window's bottom edge (not laid out, or gone with its
 * component, counts as not below).
 */
export function belowWindow(element: HTMLElement | null | undefined): boolean {
  return !!element?.isConnected && element.getBoundingClientRect().top >= window.innerHeight;
}

/** Mounts put off until after a frame, in the order they were put off. */
const putOff: (() => void)[] = [];

/** Runs the next mount put off in a task right after a frame has been drawn. */
function afterFrame(run: () => void): void {
  requestAnimationFrame(() => setTimeout(run, 0));
}

function mountNextPutOff(): void {
  putOff.shift()?.();
  if (putOff.length > 0) afterFrame(mountNextPutOff);
}

/**
 * Calls `mount` at the next frame, before it is drawn, or, while `later()` says so then, in a task
 * after that frame has been drawn. Mounts put off run one after each frame, so that no frame or
 * input waits for more than one of them.
 */
export function mountSoon(later: () => boolean, mount: () => void): void {
  requestAnimationFrame(() => {
    if (!later()) return mount();
    putOff.push(mount);
    if (putOff.length === 1) setTimeout(mountNextPutOff, 0);
  });
}
