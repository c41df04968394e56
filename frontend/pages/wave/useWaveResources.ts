// What the wave page reads from the option lists: the zombie groups and the lawn's rows.
import { computed, onMounted, shallowRef } from 'vue';
import { buildCardOptions } from '../../document/cardOptions';
import { contextManager } from '../../document/ContextManager';
import { resourceService } from '../../document/ResourceService';
import { cellNumbers, lawnRows } from '../../document/resourceModel/mapSize';
import type { CardOptionGroup, OptionsData } from '../../document/resourceTypes';

export function useWaveResources() {
  const options = shallowRef<OptionsData | null>(null);
  const zombieOptions = shallowRef<CardOptionGroup[]>([]);
  // `Map` is not one of the page's keys: it is read from the store's document.
  const mapRows = computed(() => cellNumbers(lawnRows(options.value, contextManager.context.data.Map)));

  // Until the lists arrive (or when they fail) the groups are empty and the lawn has 5 rows.
  onMounted(async () => {
    try {
      options.value = await resourceService.loadOptions();
      if (options.value) zombieOptions.value = buildCardOptions(options.value, ['zombie']);
    } catch (error) {
      console.error('加载僵尸选项失败:', error);
    }
  });

  return { zombieOptions, mapRows };
}
