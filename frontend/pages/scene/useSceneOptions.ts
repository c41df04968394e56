import { readonly, ref, watch } from 'vue';
import { contextManager } from '../../document/ContextManager';
import { mapInfo, type MapInfo } from '../../document/resourceModel/mapSize';
import type { OptionsData } from '../../document/resourceTypes';
import { useResources } from '../../document/useResources';

const NO_MAP: Readonly<MapInfo> = Object.freeze({ label: '', value: '', cols: 0, rows: 0 });

/**
 * The option lists of one tab and the map information of the document's map drawn from them:
 * filled when they arrive and whenever `Map` changes, kept as it was while no entry matches.
 * `onLoad` receives the lists once they are there; a failure goes to `onFailure`.
 */
export function useSceneOptions(onLoad: (options: OptionsData) => Promise<void> | void, onFailure: (error: unknown) => void) {
  const { options } = useResources(onFailure);
  const info = ref<MapInfo>({ ...NO_MAP });

  watch(
    [options, () => contextManager.context.data.Map],
    ([loaded, map]) => {
      if (loaded) info.value = mapInfo(loaded, map, info.value);
    },
    { immediate: true },
  );
  watch(
    options,
    async (loaded) => {
      if (!loaded) return;
      try {
        await onLoad(loaded);
      } catch (error) {
        onFailure(error);
      }
    },
    { immediate: true },
  );

  return { currentMapInfo: readonly(info) };
}
