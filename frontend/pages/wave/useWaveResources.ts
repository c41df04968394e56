// What the wave page reads from the option lists: the zombie groups and the lawn's rows.
import { computed, onMounted, shallowRef } from 'vue';
import { buildCardOptions } from '../../document/cardOptions';
import { resourceService } from '../../document/ResourceService';
import type { CardOptionGroup, OptionsData } from '../../document/resourceTypes';

const DEFAULT_ROWS = [1, 2, 3, 4, 5];

export function useWaveResources() {
  const options = shallowRef<OptionsData | null>(null);
  const zombieOptions = shallowRef<CardOptionGroup[]>([]);
  const mapRows = computed(() => (options.value ? DEFAULT_ROWS : DEFAULT_ROWS));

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
