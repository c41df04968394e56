import { onMounted, shallowRef } from 'vue';
import { getCardOptions, getTagOptions } from '../../document/ResourceService';
import type { CardOptionGroup } from '../../document/resourceTypes';
import { nameLabel } from './cardLabels';

const CARD_TYPES = ['plant', 'zombie', 'item'];

async function loadGroups(load: () => Promise<CardOptionGroup[]>, failure: string): Promise<CardOptionGroup[]> {
  try {
    return await load();
  } catch (error) {
    console.error(failure, error);
    return [];
  }
}

/**
 * The card groups (plants, zombies, more zombies, items) and, when asked for, the tag groups,
 * loaded when the component is mounted. A failed load leaves them empty and names show as
 * they are.
 */
export function useCardChoices({ tags = false } = {}) {
  const cards = shallowRef<CardOptionGroup[]>([]);
  const tagGroups = shallowRef<CardOptionGroup[]>([]);
  onMounted(async () => {
    const [cardGroups, loadedTags] = await Promise.all([
      loadGroups(() => getCardOptions(CARD_TYPES), '加载选项配置失败:'),
      tags ? loadGroups(getTagOptions, '加载类目选项失败:') : Promise.resolve([]),
    ]);
    cards.value = cardGroups;
    tagGroups.value = loadedTags;
  });

  const labelOf = (name: unknown) => nameLabel(cards.value, tagGroups.value, name);

  return { cards, tags: tagGroups, labelOf };
}
