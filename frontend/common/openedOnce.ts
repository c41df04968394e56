import { ref, toValue, watch, type Ref } from 'vue';

/**
 * True from the first time `visible` turns true: a dialog rendered only from then on loads its
 * chunk and sets itself up when first opened instead of with the page or layout around it, and
 * stays rendered to close with its animation.
 */
export function openedOnce(visible: Ref<boolean> | (() => boolean)): Ref<boolean> {
  const opened = ref(toValue(visible));
  watch(
    visible,
    (shown) => {
      if (shown) opened.value = true;
    },
    { flush: 'sync' },
  );
  return opened;
}
