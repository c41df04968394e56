import { computed } from 'vue';
import { buildCardOptions, buildTagOptions } from '../../document/cardOptions';
import { useResources } from '../../document/useResources';
import { nameLabels } from './cardLabels';

const CARD_TYPES = ['plant', 'zombie', 'item'];

/**
 * The card groups (plants, zombies, more zombies, items) and, when asked for, the tag groups.
 * A failed load leaves them empty and names show as they are.
 */
export function useCardChoices({ tags = false } = {}) {
  const { options } = useResources((error) => {
    console.error('加载选项配置失败:', error);
    if (tags) console.error('加载类目选项失败:', error);
  });
  const cards = computed(() => (options.value ? buildCardOptions(options.value, CARD_TYPES) : []));
  const tagGroups = computed(() => (tags && options.value ? buildTagOptions(options.value) : []));
  const labels = computed(() => nameLabels(cards.value, tagGroups.value));
  const labelOf = (name: unknown) => labels.value(name);
  return { cards, tags: tagGroups, labelOf };
}
