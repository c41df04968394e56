import { onBeforeUnmount } from 'vue';
import { inLaterTask, type Cancel } from '../../common/scheduling';

/**
 * A press held for `durationMs` calls `onLongPress`; releasing or cancelling earlier does not.
 * A new press restarts the wait. The wait never outlives the component.
 */
export function useLongPress(durationMs: () => number, onLongPress: () => void) {
  let cancelWait: Cancel = () => undefined;

  function cancel(): void {
    cancelWait();
  }

  function start(): void {
    cancel();
    cancelWait = inLaterTask(onLongPress, durationMs());
  }

  onBeforeUnmount(cancel);
  return { start, cancel };
}
