// A widget drawn until first reached, whose real code loads apart: where it cannot be drawn (its
// attributes ask for what the drawing lacks), its code is fetched before the render, and the real
// widget shows once it is in.
import { onBeforeMount, onBeforeUpdate } from 'vue';
import type { LazyCode } from '../common/lazyCode';

export function loadUndrawnCode(code: LazyCode<unknown>, drawn: () => boolean): void {
  const load = () => {
    if (!drawn() && !code.current()) code.load().catch(() => undefined);
  };
  onBeforeMount(load);
  onBeforeUpdate(load);
}
