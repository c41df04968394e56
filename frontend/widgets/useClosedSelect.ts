// A select drawn closed (ClosedSelect) until the user first reaches it, then the real one once.
import { nextTick, ref, useAttrs, useTemplateRef } from 'vue';
import { useIsMobilePlatform } from '../common/mobile';
import { chosenValue, drawsClosed } from './closedSelect';

/** What reaching the drawing asks of the real select. */
interface RealSelect {
  focus(): void;
  $el: unknown;
}

/** Code of the real select that loads apart from its owner's. */
export interface RealSelectCode {
  loaded(): boolean;
  load(): Promise<unknown>;
}

interface ClosedSelectOptions {
  /** The owner makes its select filterable whatever its attributes say. */
  filterable?: boolean;
  /** Loaded before the real select takes the drawing's place; the drawing stays until then. */
  code?: RealSelectCode;
}

/** The owner puts ClosedSelect where `drawn()` and otherwise the real select, as template ref "real". */
export function useClosedSelect({ filterable = false, code }: ClosedSelectOptions = {}) {
  const attrs = useAttrs();
  const mobile = useIsMobilePlatform();
  const reached = ref(false);
  const real = useTemplateRef<RealSelect>('real');

  // Read at each render: attributes are not reactive to a computed value.
  const drawn = () => !reached.value && drawsClosed(filterable ? { ...attrs, filterable: true } : attrs, mobile);

  // The real select takes over what reached the drawing: a click opens it, focus moves into it.
  function show(how: 'pointer' | 'focus' | 'click'): void {
    reached.value = true;
    void nextTick(() => {
      if (how === 'focus') real.value?.focus();
      if (how === 'click') (real.value?.$el as HTMLElement | undefined)?.querySelector<HTMLElement>('.el-select__wrapper')?.click();
    });
  }

  // A load that fails leaves the drawing; the next reach tries again.
  function reach(how: 'pointer' | 'focus' | 'click'): void {
    if (!code || code.loaded()) show(how);
    else code.load().then(() => show(how), () => undefined);
  }

  return { drawn, reach, value: () => chosenValue(attrs) };
}
