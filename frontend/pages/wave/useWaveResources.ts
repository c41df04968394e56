// What the wave page reads from the option lists: the zombie groups and the lawn's rows.
import { computed } from 'vue';
import { contextManager } from '../../document/ContextManager';
import { cellNumbers, lawnRows } from '../../document/resourceModel/mapSize';
import { useResources } from '../../document/useResources';
import { useZombieCards } from './zombieCards';

export function useWaveResources() {
  // Until the lists arrive (or when they fail) the groups are empty and the lawn has 5 rows.
  // A failed load is logged once, by the zombie groups' own load.
  const { options } = useResources(() => undefined);
  const zombieOptions = useZombieCards();
  // `Map` is not one of the page's keys: it is read from the store's document.
  const mapRows = computed(() => cellNumbers(lawnRows(options.value, contextManager.context.data.Map)));
  return { zombieOptions, mapRows };
}
