// Element Plus's tooltip, loaded and built when the pointer first reaches its element: a tooltip
// mounts a popper, a trigger and a teleport, and a page of many would pay for all of them before
// it is drawn. The element itself is never replaced; from then on the tooltip listens on it as usual.
import type { TooltipInstance } from 'element-plus';
import { h, nextTick, ref, shallowRef, type Component, type Slots, type VNode } from 'vue';
import { lazyCode } from '../../common/lazyCode';

const tooltipCode = lazyCode<Component>(() => import('./tooltip').then((module) => module.ElTooltip));

/** Call in setup: `arm` and `leave` listen on the element, `built` is rendered beside it. */
export function useLazyTooltip() {
  const trigger = shallowRef<HTMLElement>();
  const tooltip = ref<TooltipInstance>();
  let armed = false;
  let pointerIn = false;

  async function arm(event: MouseEvent): Promise<void> {
    pointerIn = true;
    if (armed || !(event.currentTarget instanceof HTMLElement)) return;
    armed = true;
    const element = event.currentTarget;
    try {
      await tooltipCode.load();
    } catch {
      armed = false;
      return;
    }
    trigger.value = element;
    await nextTick();
    // The pointer may have left while the tooltip was loading.
    if (pointerIn) tooltip.value?.onOpen(event);
  }

  const leave = () => (pointerIn = false);

  /** The tooltip with Element Plus's attributes `attrs`, once the pointer has reached the element. */
  function built(attrs: Record<string, unknown>, slots?: Slots): VNode | null {
    const tooltipType = tooltipCode.current();
    if (!trigger.value || !tooltipType) return null;
    return h(tooltipType, { ...attrs, ref: tooltip, virtualTriggering: true, virtualRef: trigger.value }, slots);
  }

  return { arm, leave, built };
}
