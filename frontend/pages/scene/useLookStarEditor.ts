import { ElMessage } from 'element-plus';
import { computed, shallowRef, type UnwrapNestedRefs } from 'vue';
import { showingRef } from '../../widgets/lifecycle/showingState';
import { useIsMobilePlatform } from '../../common/mobile';
import { labelInGroups } from '../../document/cardOptions';
import { onDataLoaded } from '../../widgets/lifecycle/onDataLoaded';
import { isRecord, type PlainObject } from '../../document/plainData';
import { getCardOptions as loadCardOptions, resourceService } from '../../document/ResourceService';
import type { CardOptionGroup } from '../../document/resourceTypes';
import type { LevelDocument } from '../../document/types';
import { buildKindTable, isEditableCheck, lookStarGroups, placeLookStar, setLookStarOpen, type KindTable } from './lookStarRules';
import { removeFromList } from './sceneCells';
import { fillLookStarDefaults } from './sceneDefaults';
import { useSceneOptions } from './useSceneOptions';

/** The look-star tab: the card to place, one per kind and cell, and the look-star switch. */
export function useLookStarEditor(level: LevelDocument) {
  const isMobilePlatform = useIsMobilePlatform();
  const cardOptions = shallowRef<CardOptionGroup[]>([]);
  const selectedCardType = showingRef(() => '');
  const kinds = shallowRef<KindTable>(new Map());

  async function getCardOptions(): Promise<void> {
    cardOptions.value = lookStarGroups(await loadCardOptions(['plant', 'zombie', 'item']));
  }
  async function rebuildKinds(): Promise<void> {
    try {
      kinds.value = buildKindTable(await resourceService.getOptions());
    } catch (error) {
      console.error('加载卡牌 Kind 数据失败:', error);
    }
  }

  const { currentMapInfo } = useSceneOptions(getCardOptions, (error) => console.error('加载选项配置失败:', error));
  onDataLoaded(() => {
    fillLookStarDefaults(level);
    void rebuildKinds();
  });

  // Follows the document, so a loaded, restored or imported level shows its own switch.
  const lookStarEnabled = computed(() => isRecord(level.LookStarManager) && level.LookStarManager.Open === true);

  function handleLookStarToggle(on: boolean): void {
    setLookStarOpen(level, on);
  }

  function handleCellClick(column: number, row: number): void {
    if (!selectedCardType.value) {
      ElMessage.warning('请先选择要放置的卡牌');
      return;
    }
    placeLookStar(level, [column, row], selectedCardType.value, kinds.value);
  }

  function handleItemClick(item: PlainObject, event: MouseEvent): void {
    if (!lookStarEnabled.value) return;
    if (event.shiftKey) {
      if (isEditableCheck(item)) selectedCardType.value = String(item.PacketName);
      return;
    }
    removeFromList(level, 'LookStarManager', 'Check', item);
  }

  const getCardLabel = (name: unknown): string => labelInGroups(cardOptions.value, name) ?? String(name ?? '');

  return {
    isMobilePlatform,
    currentMapInfo,
    cardOptions,
    lookStarEnabled,
    selectedCardType,
    getCardOptions,
    getCardLabel,
    handleLookStarToggle,
    handleCellClick,
    handleItemClick,
  };
}

/** The tab's state as its view reads it, refs unwrapped. */
export type LookStarEditor = UnwrapNestedRefs<ReturnType<typeof useLookStarEditor>>;
