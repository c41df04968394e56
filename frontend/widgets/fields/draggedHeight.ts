// A growing text area fills the box that a hidden copy of its text gives, so a height the user
// drags it to would spill out of that box over what follows. While the text area is dragged, the
// box follows it; the next typing gives the height back to the text, as Element Plus's growing
// text area does.

/** Makes `box` follow `area`'s dragged height from its first press on; returns the stop. */
export function followDraggedHeight(area: HTMLTextAreaElement, box: HTMLElement): () => void {
  let watcher: ResizeObserver | undefined;
  const follow = () => {
    box.style.minHeight = area.style.height ? `${area.offsetHeight}px` : '';
  };
  // Watched from the first press only: a field nobody drags costs nothing.
  const press = () => {
    watcher ??= new ResizeObserver(follow);
    watcher.observe(area);
  };
  const type = () => {
    area.style.height = '';
    box.style.minHeight = '';
  };
  area.addEventListener('pointerdown', press);
  area.addEventListener('input', type);
  return () => {
    watcher?.disconnect();
    area.removeEventListener('pointerdown', press);
    area.removeEventListener('input', type);
  };
}
