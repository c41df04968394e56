import { onBeforeUnmount } from 'vue';

/**
 * A press held for `durationMs` calls `onLongPress`; releasing or cancelling earlier does not.
 * A new press restarts the wait. The timer never outlives the component.
 */
export function useLongPress(durationMs: () => number, onLongPress: () => void) {
  let timer: ReturnType<typeof setTimeout> | undefined;

  function cancel(): void {
    if (timer === undefined) return;
    clearTimeout(timer);
    timer = undefined;
  }

  function start(): void {
    cancel();
    timer = setTimeout(() => {
      timer = undefined;
      onLongPress();
    }, durationMs());
  }

  onBeforeUnmount(cancel);
  return { start, cancel };
}
