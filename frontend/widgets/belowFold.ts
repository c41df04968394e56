const CLIPPING = new Set(['auto', 'scroll', 'hidden', 'clip']);

/**
 * The lowest edge at which `element` can be seen: the window's bottom, or higher where a box
 * around it clips what overflows it (a scrolling page area ends above the window's edge).
 */
function seenBottom(element: HTMLElement): number {
  let bottom = window.innerHeight;
  for (let box = element.parentElement; box; box = box.parentElement) {
    if (!CLIPPING.has(getComputedStyle(box).overflowY)) continue;
    const boxBottom = box.getBoundingClientRect().bottom;
    if (boxBottom < bottom) bottom = boxBottom;
  }
  return bottom;
}

/** Whether the element starts where it cannot be seen, below the window or the box it scrolls in (not laid out counts as not below). */
export function belowWindow(element: HTMLElement | undefined): boolean {
  return element !== undefined && element.isConnected && element.getBoundingClientRect().top >= seenBottom(element);
}

/**
 * Calls `mount` at the next frame, before it is drawn, or, while `later()` says so then, in a task
 * right after that frame has been drawn.
 */
export function mountSoon(later: () => boolean, mount: () => void): void {
  requestAnimationFrame(() => {
    if (later()) setTimeout(mount, 0);
    else mount();
  });
}
