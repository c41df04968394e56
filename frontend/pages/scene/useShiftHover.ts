import { reactive, toValue, type MaybeRefOrGetter } from 'vue';
import { whileShown } from '../../widgets/lifecycle/whileShown';

/**
 * Whether Shift is held over each item under the pointer. Entering an item records the state
 * of that moment; any key press or release in the document updates every recorded item; a
 * window that loses focus never sees Shift's release, so it counts as released. A page hidden
 * (kept alive) sees no pointer leave its items: it forgets them all.
 */
export function useShiftHover(disabled: MaybeRefOrGetter<boolean>) {
  const states = reactive(new Map<object, boolean>());

  function setAll(shift: boolean): void {
    for (const item of states.keys()) states.set(item, shift);
  }
  const onKey = (event: KeyboardEvent) => setAll(event.shiftKey);
  const onBlur = () => setAll(false);

  whileShown(
    () => {
      document.addEventListener('keydown', onKey);
      document.addEventListener('keyup', onKey);
      window.addEventListener('blur', onBlur);
    },
    () => {
      document.removeEventListener('keydown', onKey);
      document.removeEventListener('keyup', onKey);
      window.removeEventListener('blur', onBlur);
      states.clear();
    },
  );

  return {
    enter(item: object, event: MouseEvent): void {
      if (!toValue(disabled)) states.set(item, event.shiftKey);
    },
    leave(item: object): void {
      states.delete(item);
    },
    isShift(item: object): boolean {
      return states.get(item) === true;
    },
  };
}

export type ShiftHover = ReturnType<typeof useShiftHover>;
