// A widget shown as its stand-in until first reached, whose real code loads apart: where no
// stand-in fits (its attributes ask for what the stand-in lacks), its code is fetched before the
// render, and the real widget shows once it is in.
import { onBeforeMount, onBeforeUpdate } from 'vue';
import type { LazyCode } from '../../common/lazyCode';

export function loadRealCode(code: LazyCode<unknown>, standingIn: () => boolean): void {
  const load = () => {
    if (!standingIn() && !code.current()) code.load().catch(() => undefined);
  };
  onBeforeMount(load);
  onBeforeUpdate(load);
}
