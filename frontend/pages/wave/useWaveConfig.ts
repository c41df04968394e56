// The wave page's working state and every handler of its sections, in one object:
// - the list: `pageData`, `currentWaveIndex`, `isWaveNumbersCollapsed`, `waveList`, `currentWave`,
//   `flagWaveInterval`, `zombieOptions`, `mapRows`; `addWave`, `removeWave`, `resetWave`,
//   `handleWaveAdjustment`, `handleWavesUpdated` (the list the distribution tool and the find
//   dialog hand back);
// - the dialogs of the list: `waveAdjustmentDialogVisible` / `openWaveAdjustmentDialog`,
//   `distributionToolVisible` / `openDistributionTool`, `advancedEditorVisible` / `openAdvancedEditor`,
//   and `opened`, the dialogs (and the override tooltip) shown at least once, mounted from then on;
// - the lookups `getZombieLabel`, `getZombiePointCost`, `calculateRowOffset`;
// - the current wave's fixed spawns (useFixedSpawns), random pool (useRandomPool) and events
//   (useWaveEvents).
// Call it once per page, inside a page that called useConfigPage; nothing of it is saved.
import { computed, reactive } from 'vue';
import { openedOnce } from '../../common/openedOnce';
import { readTemplatesAhead } from './distribution/templates/templateReadAhead';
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

  const fixedSpawns = useFixedSpawns(list.currentWave);
  const randomPool = useRandomPool(list.currentWave);
  const events = useWaveEvents(list.currentWave);
  // Nothing of a dialog is built with the page: each mounts when first shown.
  const opened = reactive({
    waveAdjustment: openedOnce(list.waveAdjustmentDialogVisible),
    distributionTool: openedOnce(list.distributionToolVisible),
    advancedEditor: openedOnce(list.advancedEditorVisible),
    spawnPaste: openedOnce(fixedSpawns.spawnPasteConfirmVisible),
    overrideTooltip: openedOnce(fixedSpawns.tooltipVisible),
    zombiePaste: openedOnce(randomPool.zombiePasteConfirmVisible),
    eventPaste: openedOnce(events.pasteConfirmVisible),
  });

  return {
    ...list,
    ...resources,
    opened,
    openDistributionTool: () => {
      if (!opened.distributionTool) readTemplatesAhead();
      list.distributionToolVisible.value = true;
    },
    openAdvancedEditor: () => (list.advancedEditorVisible.value = true),
    getZombieLabel: (value: unknown) => zombieLabel(lookup.value, value),
    getZombiePointCost: (value: unknown) => zombiePointCost(lookup.value, value),
    calculateRowOffset: (line: number) => calculateRowOffset(line, resources.mapRows.value.length),
    ...fixedSpawns,
    ...randomPool,
    ...events,
  };
}

export type WaveConfig = ReturnType<typeof useWaveConfig>;
