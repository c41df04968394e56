import { computed, onBeforeUnmount, ref, useTemplateRef, watch, type Ref } from 'vue';

/** Cards rendered at first and added each time the end of the list comes into view. */
export const CARDS_PER_STEP = 48;

/**
 * A long list rendered a step at a time: the dialogs draw the cards the user can reach by
 * scrolling, never all of a long answer at once (thousands of cards would stall the window).
 * A marker after the shown cards (the template ref `markerRef`) brings the next step when it
 * scrolls into view.
 */
export function useRevealedCards<T>(list: Ref<readonly T[]>, markerRef: string) {
  const count = ref(CARDS_PER_STEP);
  const marker = useTemplateRef<HTMLElement>(markerRef);
  const shown = computed(() => list.value.slice(0, count.value));
  const more = computed(() => list.value.length > count.value);

  function revealMore(): void {
    count.value += CARDS_PER_STEP;
  }

  const observer =
    typeof IntersectionObserver === 'function'
      ? new IntersectionObserver((entries) => entries.some((entry) => entry.isIntersecting) && revealMore())
      : null;

  watch(list, () => (count.value = CARDS_PER_STEP));
  // A new marker is watched afresh: one that stays in view after a step brings the next one too.
  watch([marker, count], ([element]) => {
    observer?.disconnect();
    if (element) observer?.observe(element);
  });
  onBeforeUnmount(() => observer?.disconnect());

  return { shown, more };
}
