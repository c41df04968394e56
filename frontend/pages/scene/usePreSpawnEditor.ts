import { ElMessage } from 'element-plus';
import { ref, shallowRef, watch, type UnwrapNestedRefs } from 'vue';
import { onShownAgain, showingRef } from '../../widgets/lifecycle/showingState';
import { showError } from '../../common/feedback';
import { useIsMobilePlatform } from '../../common/mobile';
import { labelInGroups } from '../../document/cardOptions';
import { onDataLoaded } from '../../widgets/lifecycle/onDataLoaded';
import type { PlainObject } from '../../document/plainData';
import { getCardOptions } from '../../document/ResourceService';
import type { CardOptionGroup } from '../../document/resourceTypes';
import type { LevelDocument, PreSpawnPacket } from '../../document/types';
import { resolveCharacterClass } from '../../editors/classResolution';
import { cleanOverrideCopy, objectOverrideMerge } from '../../editors/overrideMerge';
import { useOverrideEditor } from '../../editors/useOverrideEditor';
import { afterSelection, isEditablePacket, overrideClassOf, pickTakesSave, placedPackets, placePacket, presetOf } from './preSpawnRules';
import { removeFromList } from './sceneCells';
import { fillPreSpawnDefaults } from './sceneDefaults';
import { setFinishMethod } from './sceneModes';
import { useSceneOptions } from './useSceneOptions';

const CARD_TYPES = ['plant', 'zombie', 'item'];

/**
 * The pre-placement tab: the card to place, the override preset every placed card receives,
 * and the card last picked up with Shift, whose override the editor may update. A pick whose
 * card has left the document (removed, or the document replaced) is released.
 */
export function usePreSpawnEditor(level: LevelDocument) {
  const isMobilePlatform = useIsMobilePlatform();
  const plantOptions = shallowRef<CardOptionGroup[]>([]);
  // Each showing of the page begins with no card chosen or picked, no preset and the editor closed.
  const selectedPlantType = showingRef(() => '');
  const editingOverrideData = showingRef<PlainObject>(() => ({}));
  const currentPlantClassType = showingRef(() => '');
  const overrideEditor = useOverrideEditor(handleOverrideSave);
  const izmEditEnabled = ref(level.FinishMethod === 'IZM');
  let picked: PreSpawnPacket | null = null;
  onShownAgain(() => (picked = null));

  async function getPlantOptions(): Promise<void> {
    plantOptions.value = await getCardOptions(CARD_TYPES);
  }
  const { currentMapInfo } = useSceneOptions(getPlantOptions, (error) =>
    showError('加载选项配置失败', error, { log: '加载预放置选项配置失败' }),
  );
  onDataLoaded(() => {
    fillPreSpawnDefaults(level);
    picked = null;
  });
  watch(
    () => level.FinishMethod,
    (method) => (izmEditEnabled.value = method === 'IZM'),
  );

  async function resolveClass(name: string): Promise<void> {
    let resolved = '';
    if (name !== '') {
      try {
        resolved = overrideClassOf(await resolveCharacterClass(name, 'card'));
      } catch (error) {
        console.error('获取卡牌类型失败:', error);
        resolved = 'other';
      }
    }
    if (selectedPlantType.value === name) currentPlantClassType.value = resolved;
  }
  watch(selectedPlantType, (name) => {
    const next = afterSelection({ picked, preset: editingOverrideData.value }, name);
    picked = next.picked;
    editingOverrideData.value = next.preset;
    void resolveClass(name);
  });

  const getPlantLabel = (name: unknown): string => labelInGroups(plantOptions.value, name) ?? String(name ?? '');

  function handleCellClick(column: number, row: number): void {
    if (!selectedPlantType.value) {
      ElMessage.warning('请先选择要放置的卡牌');
      return;
    }
    placePacket(level, [column, row], selectedPlantType.value, editingOverrideData.value);
    picked = null;
  }

  function handlePlantClick(item: PreSpawnPacket, event: MouseEvent): void {
    if (!event.shiftKey) {
      if (removeFromList(level, 'PreSpawn', 'Packet', item) && item === picked) picked = null;
      return;
    }
    if (!isEditablePacket(item)) return;
    try {
      selectedPlantType.value = String(item.Name);
      picked = item;
      editingOverrideData.value = presetOf(item);
    } catch (error) {
      console.error('提取植物属性失败:', error);
    }
  }

  function handleIzmEditToggle(on: boolean): void {
    izmEditEnabled.value = on;
    if (on) setFinishMethod(level, 'IZM');
  }

  function openOverrideDialog(): void {
    if (!selectedPlantType.value) {
      ElMessage.warning('请先选择要编辑的卡牌类型');
      return;
    }
    overrideEditor.open({ initialData: editingOverrideData.value, classType: currentPlantClassType.value, characterType: selectedPlantType.value });
  }

  function handleOverrideSave(override: PlainObject): void {
    editingOverrideData.value = cleanOverrideCopy(override);
    if (pickTakesSave(picked, selectedPlantType.value, placedPackets(level))) {
      objectOverrideMerge(picked, override, 'CharacterOverride');
      ElMessage.success('已更新选中植物及属性覆盖预设');
    } else {
      picked = null;
      ElMessage.success('属性覆盖保存成功，可以继续放置卡牌');
    }
  }

  return {
    isMobilePlatform,
    currentMapInfo,
    plantOptions,
    selectedPlantType,
    izmEditEnabled,
    overrideEditor,
    editingOverrideData,
    currentPlantClassType,
    getPlantOptions,
    getPlantLabel,
    handleCellClick,
    handlePlantClick,
    handleIzmEditToggle,
    openOverrideDialog,
  };
}

/** The tab's state as its view reads it, refs unwrapped. */
export type PreSpawnEditor = UnwrapNestedRefs<ReturnType<typeof usePreSpawnEditor>>;
