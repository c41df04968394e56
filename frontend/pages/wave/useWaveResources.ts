// What the wave page reads from the option lists: the zombie groups and the lawn's rows.
import { computed } from 'vue';
import { buildCardOptions } from '../../document/cardOptions';
import { contextManager } from '../../document/ContextManager';
import { cellNumbers, lawnRows } from '../../document/resourceModel/mapSize';
import { useResources } from '../../document/useResources';

export function useWaveResources() {
  // Until the lists arrive (or when they fail) the groups are empty and the lawn has 5 rows.
  const { options } = useResources((error) => console.error('加载僵尸选项失败:', error));
  const zombieOptions = computed(() => (options.value ? buildCardOptions(options.value, ['zombie']) : []));
  // `Map` is not one of the page's keys: it is read from the store's document.
  const mapRows = computed(() => cellNumbers(lawnRows(options.value, contextManager.context.data.Map)));
  return { zombieOptions, mapRows };
}
