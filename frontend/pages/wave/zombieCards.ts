// The zombie card groups ("基础僵尸卡牌", "更多僵尸卡牌") for a component of the wave page,
// from the resource cache; empty until the option lists are there.
import { computed, type ComputedRef } from 'vue';
import { buildCardOptions } from '../../document/cardOptions';
import type { CardOptionGroup } from '../../document/resourceTypes';
import { useResources } from '../../document/useResources';

export function useZombieCards(): ComputedRef<CardOptionGroup[]> {
  const { options } = useResources((error) => console.error('加载僵尸选项失败:', error));
  return computed(() => (options.value ? buildCardOptions(options.value, ['zombie']) : []));
}
