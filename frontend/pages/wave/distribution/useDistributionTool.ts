// The distribution tool's state, made when the tool is first opened and kept while the wave page
// stands: the pool and curve, the templates, and the operations on the chosen round. At creation
// it loads the template list and the zombie card groups.
import { computed } from 'vue';
import { zombieLabel, zombieLookup } from '../spawns/zombieLookup';
import { useZombieCards } from '../zombieCards';
import { useDistributionPool } from './useDistributionPool';
import { useDistributionRun, type DistributionTarget } from './useDistributionRun';
import { useDistributionTemplates } from './useDistributionTemplates';

export function useDistributionTool(target: Omit<DistributionTarget, 'zombieOptions'>) {
  const zombieOptions = useZombieCards();
  const lookup = computed(() => zombieLookup(zombieOptions.value));
  const pool = useDistributionPool();
  const templates = useDistributionTemplates(pool);
  const run = useDistributionRun(pool, { ...target, zombieOptions });

  void templates.loadTemplates();

  return { zombieOptions, labelOf: (zombie: unknown) => zombieLabel(lookup.value, zombie), pool, templates, run };
}
