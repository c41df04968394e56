// A select drawn closed (ClosedSelect) until the user first reaches it, then the real one once.
import { nextTick, ref, useAttrs, useTemplateRef } from 'vue';
import { useIsMobilePlatform } from '../common/mobile';
import { chosenValue, drawsClosed } from './closedSelect';
import type SmartSelect from './SmartSelect.vue';

/**
 * The owner puts ClosedSelect where `drawn()` and otherwise the real select, as template ref
 * "real". `filterable`: the owner makes its select filterable whatever its attributes say.
 */
export function useClosedSelect(filterable = false) {
  const attrs = useAttrs();
  const mobile = useIsMobilePlatform();
  const reached = ref(false);
  const real = useTemplateRef<InstanceType<typeof SmartSelect>>('real');

  // Read at each render: attributes are not reactive to a computed value.
  const drawn = () => !reached.value && drawsClosed(filterable ? { ...attrs, filterable: true } : attrs, mobile);

  // The real select takes over what reached the drawing: a click opens it, focus moves into it.
  function reach(how: 'pointer' | 'focus' | 'click'): void {
    reached.value = true;
    void nextTick(() => {
      if (how === 'focus') real.value?.focus();
      if (how === 'click') (real.value?.$el as HTMLElement | undefined)?.querySelector<HTMLElement>('.el-select__wrapper')?.click();
    });
  }

  return { drawn, reach, value: () => chosenValue(attrs) };
}
