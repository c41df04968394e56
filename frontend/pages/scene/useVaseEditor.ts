import { ElMessage } from 'element-plus';
import { ref, shallowRef, watch, type UnwrapNestedRefs } from 'vue';
import { showingRef } from '../../widgets/lifecycle/showingState';
import { labelInGroups } from '../../document/cardOptions';
import { onDataLoaded } from '../../widgets/lifecycle/onDataLoaded';
import { getCardOptions } from '../../document/ResourceService';
import type { CardOptionGroup } from '../../document/resourceTypes';
import type { PlainObject } from '../../document/plainData';
import type { LevelDocument, VaseEntry } from '../../document/types';
import { selectOptions, type SelectOption } from '../../document/useOptionList';
import { removeFromList } from './sceneCells';
import { fillVaseDefaults } from './sceneDefaults';
import { setFinishMethod } from './sceneModes';
import { useSceneOptions } from './useSceneOptions';
import {
  cardTypesForVase,
  contentGroups,
  createLatestRequest,
  emptyDisplayOf,
  isEditableVase,
  placeVase,
  RANDOM_CONTENT,
  vaseColorOf,
  vaseSelection,
} from './vaseRules';

/** The vase tab: the vase type and content to place, and the vase mode. */
export function useVaseEditor(level: LevelDocument) {
  const vaseTypeOptions = shallowRef<SelectOption[]>([]);
  const vaseCardOptions = shallowRef<CardOptionGroup[]>([]);
  const selectedVaseType = showingRef(() => '');
  const selectedVasePacketType = showingRef(() => RANDOM_CONTENT);
  const vaseEditEnabled = ref(level.FinishMethod === 'Vase');
  const requests = createLatestRequest();

  /** Rebuilds the content choices for the chosen type; only the latest request's answer counts. */
  async function getVaseCardOptions(): Promise<void> {
    const request = requests.next();
    const type = selectedVaseType.value;
    try {
      const cards = await getCardOptions(cardTypesForVase(type));
      if (requests.isLatest(request)) vaseCardOptions.value = contentGroups(vaseTypeOptions.value, type, cards);
    } catch (error) {
      console.error('生成卡牌分组选项失败:', error);
    }
  }

  const { currentMapInfo } = useSceneOptions(
    async (options) => {
      vaseTypeOptions.value = selectOptions(options.vaseType);
      await getVaseCardOptions();
    },
    (error) => console.error('加载选项配置失败:', error),
  );
  onDataLoaded(() => fillVaseDefaults(level));
  watch(
    () => level.FinishMethod,
    (method) => (vaseEditEnabled.value = method === 'Vase'),
  );
  watch(selectedVaseType, () => void getVaseCardOptions());

  /** Choosing a type by hand starts again from random content. */
  function chooseVaseType(type: string): void {
    selectedVaseType.value = type;
    selectedVasePacketType.value = RANDOM_CONTENT;
  }

  function handleVaseEditToggle(on: boolean): void {
    vaseEditEnabled.value = on;
    if (on) setFinishMethod(level, 'Vase');
  }

  function handleVaseCellClick(column: number, row: number): void {
    if (!selectedVasePacketType.value || !selectedVaseType.value) {
      ElMessage.warning('请先选择卡牌类型和罐子类型');
      return;
    }
    placeVase(level, [column, row], selectedVaseType.value, selectedVasePacketType.value);
  }

  function handleVaseClick(item: PlainObject, event: MouseEvent): void {
    if (!vaseEditEnabled.value) return;
    if (!event.shiftKey) {
      removeFromList(level, 'VaseManager', 'Vase', item);
      return;
    }
    if (!isEditableVase(item)) return;
    try {
      const { type, content } = vaseSelection(item);
      selectedVaseType.value = String(type);
      selectedVasePacketType.value = String(content);
    } catch (error) {
      console.error('提取罐子属性失败:', error);
    }
  }

  function getVaseLabel(vase: VaseEntry): string {
    if (vase.PacketName === undefined) return emptyDisplayOf(vaseTypeOptions.value, vase.Type);
    return labelInGroups(vaseCardOptions.value, vase.PacketName) ?? String(vase.PacketName);
  }

  const getVaseTypeColor = (type: unknown): string => vaseColorOf(vaseTypeOptions.value, type);

  return {
    currentMapInfo,
    vaseTypeOptions,
    vaseCardOptions,
    vaseEditEnabled,
    selectedVaseType,
    selectedVasePacketType,
    getVaseCardOptions,
    chooseVaseType,
    handleVaseEditToggle,
    handleVaseCellClick,
    handleVaseClick,
    getVaseLabel,
    getVaseTypeColor,
  };
}

/** The tab's state as its view reads it, refs unwrapped. */
export type VaseEditor = UnwrapNestedRefs<ReturnType<typeof useVaseEditor>>;
