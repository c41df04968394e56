import { onBeforeUnmount, ref, watch, type Ref } from 'vue';

/** How far one press of a scroll button moves: 70 % of the visible width, at least 80 px. */
export function scrollStep(visibleWidth: number): number {
  return Math.max(visibleWidth * 0.7, 80);
}

/**
 * Whether a horizontally scrolling bar overflows and which of its ends are reached, measured
 * again whenever it scrolls or changes size (a resize observer where there is one, else window
 * resizes) and whenever `measure` is called. Watching stops when the bar goes or the owner unmounts.
 */
export function useOverflowScroll(bar: Readonly<Ref<HTMLElement | null>>) {
  const overflowing = ref(false);
  const atStart = ref(true);
  const atEnd = ref(true);

  function measure(): void {
    const element = bar.value;
    if (!element) return;
    overflowing.value = element.scrollWidth > element.clientWidth + 1;
    atStart.value = element.scrollLeft <= 0;
    atEnd.value = element.scrollLeft + element.clientWidth >= element.scrollWidth - 1;
  }

  function scrollByStep(direction: -1 | 1): void {
    const element = bar.value;
    if (element) element.scrollBy({ left: direction * scrollStep(element.clientWidth), behavior: 'smooth' });
  }

  function scrollToEnd(): void {
    const element = bar.value;
    if (element) element.scrollTo({ left: element.scrollWidth, behavior: 'smooth' });
  }

  let stopWatching: (() => void) | null = null;

  function watchElement(element: HTMLElement): () => void {
    element.addEventListener('scroll', measure, { passive: true });
    let observer: ResizeObserver | null = null;
    if (typeof ResizeObserver === 'function') {
      observer = new ResizeObserver(measure);
      observer.observe(element);
    } else {
      window.addEventListener('resize', measure);
    }
    return () => {
      element.removeEventListener('scroll', measure);
      if (observer) observer.disconnect();
      else window.removeEventListener('resize', measure);
    };
  }

  watch(
    bar,
    (element) => {
      stopWatching?.();
      stopWatching = element ? watchElement(element) : null;
      measure();
    },
    { flush: 'post' },
  );

  onBeforeUnmount(() => {
    stopWatching?.();
    stopWatching = null;
  });

  return { overflowing, atStart, atEnd, measure, scrollByStep, scrollToEnd };
}
