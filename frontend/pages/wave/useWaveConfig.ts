// The wave page's working state and every handler of its sections, in one object:
// - the list: `pageData`, `currentWaveIndex`, `isWaveNumbersCollapsed`, `waveList`, `currentWave`,
//   `flagWaveInterval`, `zombieOptions`, `mapRows`; `addWave`, `removeWave`, `resetWave`,
//   `handleWaveAdjustment`, `handleWavesUpdated` (the list the distribution tool and the find
//   dialog hand back);
// - the dialogs of the list: `waveAdjustmentDialogVisible` / `openWaveAdjustmentDialog`,
//   `distributionToolVisible` / `openDistributionTool`, `advancedEditorVisible` / `openAdvancedEditor`,
//   and `distributionToolCreated` / `advancedEditorCreated`, set once each tool was first opened;
// - the lookups `getZombieLabel`, `getZombiePointCost`, `calculateRowOffset`;
// - the current wave's fixed spawns (useFixedSpawns), random pool (useRandomPool) and events
//   (useWaveEvents).
// Call it once per page, inside a page that called useConfigPage; nothing of it is saved.
import { computed, ref } from 'vue';
import { calculateRowOffset } from './spawns/rowOffset';
import { useFixedSpawns } from './spawns/useFixedSpawns';
import { useRandomPool } from './spawns/useRandomPool';
import { zombieLabel, zombieLookup, zombiePointCost } from './spawns/zombieLookup';
import { useWaveEvents } from './useWaveEvents';
import { useWaveList } from './useWaveList';
import { useWaveResources } from './useWaveResources';

export function useWaveConfig() {
  const list = useWaveList();
  const resources = useWaveResources();
  const lookup = computed(() => zombieLookup(resources.zombieOptions.value));

  // The two tools load when first opened and then stay, keeping their state while the page stands.
  const distributionToolCreated = ref(false);
  const advancedEditorCreated = ref(false);
  function openDistributionTool(): void {
    distributionToolCreated.value = true;
    list.distributionToolVisible.value = true;
  }
  function openAdvancedEditor(): void {
    advancedEditorCreated.value = true;
    list.advancedEditorVisible.value = true;
  }

  return {
    ...list,
    ...resources,
    distributionToolCreated,
    advancedEditorCreated,
    openDistributionTool,
    openAdvancedEditor,
    getZombieLabel: (value: unknown) => zombieLabel(lookup.value, value),
    getZombiePointCost: (value: unknown) => zombiePointCost(lookup.value, value),
    calculateRowOffset: (line: number) => calculateRowOffset(line, resources.mapRows.value.length),
    ...useFixedSpawns(list.currentWave),
    ...useRandomPool(list.currentWave),
    ...useWaveEvents(list.currentWave),
  };
}

export type WaveConfig = ReturnType<typeof useWaveConfig>;
