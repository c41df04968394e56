/** Whether the element starts below the window's bottom edge (not laid out counts as not below). */
export function belowWindow(element: HTMLElement | undefined): boolean {
  return element !== undefined && element.isConnected && element.getBoundingClientRect().top >= window.innerHeight;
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
