// A select's stand-in (StandInSelect) until the user first reaches it, then the real one once.
import { useAttrs, useTemplateRef } from 'vue';
import type { LazyCode } from '../../common/lazyCode';
import { useIsMobilePlatform } from '../../common/mobile';
import { chosenValue, standInFitsSelect } from './standInSelect';
import { useReached, type Reach } from './useReached';

/** What reaching the stand-in asks of the real select. */
interface RealSelect {
  focus(): void;
  $el: unknown;
}

interface StandInSelectOptions {
  /** The owner makes its select filterable whatever its attributes say. */
  filterable?: boolean;
  /** The real select's code, when it loads apart: the stand-in stays until it is in. */
  code?: LazyCode<unknown>;
}

/** The owner puts StandInSelect where `standingIn()` and otherwise the real select, as template ref "real". */
export function useStandInSelect({ filterable = false, code }: StandInSelectOptions = {}) {
  const attrs = useAttrs();
  const mobile = useIsMobilePlatform();
  const real = useTemplateRef<RealSelect>('real');
  // A click opens the real select, focus moves into it.
  const { reached, show } = useReached({
    focus: () => real.value?.focus(),
    click: () => (real.value?.$el as HTMLElement | undefined)?.querySelector<HTMLElement>('.el-select__wrapper')?.click(),
  });

  // Read at each render: attributes are not reactive to a computed value.
  const standingIn = () => !reached.value && standInFitsSelect(filterable ? { ...attrs, filterable: true } : attrs, mobile);

  // A load that fails leaves the stand-in; the next reach tries again.
  function reach(how: Reach): void {
    if (!code || code.current() !== undefined) show(how);
    else code.load().then(() => show(how), () => undefined);
  }

  return { standingIn, reach, value: () => chosenValue(attrs) };
}
