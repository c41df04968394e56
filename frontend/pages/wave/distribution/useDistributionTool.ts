// The distribution tool's state, made when the tool is first opened and kept while the wave page
// stands: the pool and curve, the templates, and the operations on the chosen round. At creation
// it loads the template list and the zombie card groups.
import { computed, shallowRef } from 'vue';
import { getCardOptions } from '../../../document/ResourceService';
import type { CardOptionGroup } from '../../../document/resourceTypes';
import { zombieLabel, zombieLookup } from '../spawns/zombieLookup';
import { useDistributionPool } from './useDistributionPool';
import { useDistributionRun, type DistributionTarget } from './useDistributionRun';
import { useDistributionTemplates } from './useDistributionTemplates';

export function useDistributionTool(target: Omit<DistributionTarget, 'zombieOptions'>) {
  const zombieOptions = shallowRef<CardOptionGroup[]>([]);
  const lookup = computed(() => zombieLookup(zombieOptions.value));
  const pool = useDistributionPool();
  const templates = useDistributionTemplates(pool);
  const run = useDistributionRun(pool, { ...target, zombieOptions });

  async function loadZombieCards(): Promise<void> {
    try {
      zombieOptions.value = await getCardOptions(['zombie']);
    } catch (error) {
      console.error('加载僵尸选项失败:', error);
    }
  }

  void templates.loadTemplates();
  void loadZombieCards();

  return { zombieOptions, labelOf: (zombie: unknown) => zombieLabel(lookup.value, zombie), pool, templates, run };
}
