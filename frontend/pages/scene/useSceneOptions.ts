import { onMounted, readonly, ref, shallowRef, watch } from 'vue';
import { contextManager } from '../../document/ContextManager';
import { mapInfo, type MapInfo } from '../../document/resourceModel/mapSize';
import { resourceService } from '../../document/ResourceService';
import type { OptionsData } from '../../document/resourceTypes';

const NO_MAP: Readonly<MapInfo> = Object.freeze({ label: '', value: '', cols: 0, rows: 0 });

/**
 * The option lists of one tab, asked for at mounting, and the map information of the document's
 * map drawn from them: filled when they arrive and whenever `Map` changes, kept as it was while
 * no entry matches. `onLoad` receives the lists; a failure goes to `onFailure`.
 */
export function useSceneOptions(onLoad: (options: OptionsData | null) => Promise<void> | void, onFailure: (error: unknown) => void) {
  const options = shallowRef<OptionsData | null>(null);
  const info = ref<MapInfo>({ ...NO_MAP });
  const refresh = () => {
    if (options.value) info.value = mapInfo(options.value, contextManager.context.data.Map, info.value);
  };
  watch(() => contextManager.context.data.Map, refresh);
  onMounted(async () => {
    try {
      options.value = await resourceService.getOptions();
      refresh();
      await onLoad(options.value);
    } catch (error) {
      onFailure(error);
    }
  });

  return { options, currentMapInfo: readonly(info) };
}
