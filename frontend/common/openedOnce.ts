import { computed, type ComputedRef, type Ref } from 'vue';

/**
 * True from the first time `open` is: a dialog rendered only from then on is not built (nor its
 * chunk loaded) with its page or layout, and then stays, so that closing keeps its animation and
 * a tool keeps its state.
 */
export function openedOnce(open: Readonly<Ref<boolean>>): ComputedRef<boolean> {
  let opened = false;
  // Once true, `open` is no longer read: the flag stops depending on it.
  return computed(() => (opened ||= open.value));
}
