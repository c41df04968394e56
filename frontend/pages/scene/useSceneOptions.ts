import { readonly, ref, watch } from 'vue';
import { contextManager } from '../../document/ContextManager';
import { FALLBACK_GRID, lawnSize, mapInfo, type MapInfo } from '../../document/resourceModel/mapSize';
import type { OptionsData } from '../../document/resourceTypes';
import { useResources } from '../../document/useResources';

const NO_MAP: Readonly<MapInfo> = Object.freeze({ label: '', value: '', cols: 0, rows: 0 });

/** Whether the map information holds the lawn's size yet. */
export function lawnKnown(info: Readonly<MapInfo>): boolean {
  return info.cols > 0 && info.rows > 0;
}

/**
 * The option lists of one tab and the map information of the document's map drawn from them:
 * filled when they arrive and whenever `Map` changes, its names kept as they were while no entry
 * matches. Its columns and rows are the lawn's, as the tab draws it: a size that is missing
 * keeps the lawn as it was, an unreadable part falls back to 9 columns or 5 rows.
 * `onLoad` receives the lists once they are there; a failure goes to `onFailure`.
 */
export function useSceneOptions(onLoad: (options: OptionsData) => Promise<void> | void, onFailure: (error: unknown) => void) {
  const { options } = useResources(onFailure);
  const info = ref<MapInfo>({ ...NO_MAP });

  watch(
    [options, () => contextManager.context.data.Map],
    ([loaded, map]) => {
      if (!loaded) return;
      const lawn = lawnSize(loaded, map, lawnKnown(info.value) ? info.value : FALLBACK_GRID);
      info.value = { ...mapInfo(loaded, map, info.value), cols: lawn.cols, rows: lawn.rows };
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
