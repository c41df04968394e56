import { atNextFrame, oneAfterEachFrame, type Cancel } from '../../common/scheduling';

/**
 * Whether the element starts below the window's bottom edge (not laid out, or gone with its
 * component, counts as not below).
 */
export function belowWindow(element: HTMLElement | null | undefined): boolean {
  return !!element?.isConnected && element.getBoundingClientRect().top >= window.innerHeight;
}

/**
 * Calls `mount` at the next frame, before it is drawn, or, while `later()` says so then, in a task
 * after that frame has been drawn. Mounts put off run one after each frame, so that no frame or
 * input waits for more than one of them. Answers what calls the mount off, for its owner's end.
 */
export function mountSoon(later: () => boolean, mount: () => void): Cancel {
  let cancel = atNextFrame(() => {
    if (later()) cancel = oneAfterEachFrame(mount, { thisFrame: true });
    else mount();
  });
  return () => cancel();
}
