// The distribution tool's state, made with the tool (at its first opening, or ahead while the
// wave page stands idle) and kept while the page is shown; each new showing of the page begins it
// anew: the pool and curve, the templates, and the operations on the chosen round. At creation it
// loads the zombie card groups; the template list is read when the tool is first shown in a
// showing of the page, since the file may be long and may have changed meanwhile.
import { computed } from 'vue';
import { zombieLabel, zombieLookup } from '../spawns/zombieLookup';
import { useZombieCards } from '../zombieCards';
import { useDistributionPool } from './useDistributionPool';
import { useDistributionRun, type DistributionTarget } from './useDistributionRun';
import { useDistributionTemplates } from './templates/useDistributionTemplates';

export function useDistributionTool(target: Omit<DistributionTarget, 'zombieOptions'>) {
  const zombieOptions = useZombieCards();
  const lookup = computed(() => zombieLookup(zombieOptions.value));
  const pool = useDistributionPool();
  const templates = useDistributionTemplates(pool);
  const run = useDistributionRun(pool, { ...target, zombieOptions });

  /** Reads the template list the first time the tool is shown in this showing of the page. */
  function onShown(): void {
    void templates.readTemplates();
  }

  return { zombieOptions, labelOf: (zombie: unknown) => zombieLabel(lookup.value, zombie), pool, templates, run, onShown };
}
