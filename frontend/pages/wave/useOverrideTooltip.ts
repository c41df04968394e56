// The state of one override tooltip (`Widget`): shown over the element the pointer rests on
// while that element's override has a key.
import { showingRef, showingShallowRef } from '../../widgets/lifecycle/showingState';
import type { AttributeOverride } from '../../document/types';
import { presentOverride } from './spawns/spawnForm';

export function useOverrideTooltip() {
  const visible = showingRef(() => false);
  const target = showingShallowRef<Element | null>(() => null);
  const override = showingShallowRef<AttributeOverride | null>(() => null);

  function show(event: MouseEvent, value: unknown): void {
    const present = presentOverride(value);
    if (!present || !(event.currentTarget instanceof Element)) return;
    target.value = event.currentTarget;
    override.value = present;
    visible.value = true;
  }

  function hide(): void {
    visible.value = false;
  }

  return { visible, target, override, show, hide };
}
