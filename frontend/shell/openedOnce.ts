import { ref, watch, type Ref } from 'vue';

/**
 * True from the first time `visible` turns true: a dialog rendered only from then on loads its
 * chunk when first opened instead of at start-up, and stays rendered to close with its animation.
 */
export function openedOnce(visible: Ref<boolean>): Ref<boolean> {
  const opened = ref(visible.value);
  watch(
    visible,
    (shown) => {
      if (shown) opened.value = true;
    },
    { flush: 'sync' },
  );
  return opened;
}
