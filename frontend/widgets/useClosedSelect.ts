// A select drawn closed (ClosedSelect) until the user first reaches it, then the real one once.
import { useAttrs, useTemplateRef } from 'vue';
import type { LazyCode } from '../common/lazyCode';
import { useIsMobilePlatform } from '../common/mobile';
import { chosenValue, drawsClosed } from './closedSelect';
import { useReached, type Reach } from './useReached';

/** What reaching the drawing asks of the real select. */
interface RealSelect {
  focus(): void;
  $el: unknown;
}

interface ClosedSelectOptions {
  /** The owner makes its select filterable whatever its attributes say. */
  filterable?: boolean;
  /** The real select's code, when it loads apart: the drawing stays until it is in. */
  code?: LazyCode<unknown>;
}

/** The owner puts ClosedSelect where `drawn()` and otherwise the real select, as template ref "real". */
export function useClosedSelect({ filterable = false, code }: ClosedSelectOptions = {}) {
  const attrs = useAttrs();
  const mobile = useIsMobilePlatform();
  const real = useTemplateRef<RealSelect>('real');
  // A click opens the real select, focus moves into it.
  const { reached, show } = useReached({
    focus: () => real.value?.focus(),
    click: () => (real.value?.$el as HTMLElement | undefined)?.querySelector<HTMLElement>('.el-select__wrapper')?.click(),
  });

  // Read at each render: attributes are not reactive to a computed value.
  const drawn = () => !reached.value && drawsClosed(filterable ? { ...attrs, filterable: true } : attrs, mobile);

  // A load that fails leaves the drawing; the next reach tries again.
  function reach(how: Reach): void {
    if (!code || code.current() !== undefined) show(how);
    else code.load().then(() => show(how), () => undefined);
  }

  return { drawn, reach, value: () => chosenValue(attrs) };
}
