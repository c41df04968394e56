import { computed } from 'vue';
import { contextManager } from '../../../document/ContextManager';
import { onDataLoaded } from '../../../widgets/lifecycle/onDataLoaded';
import { fillListDefault } from '../packetDefaults';
import { roundGroupTitle, syncRoundGroups, wantedGroupCount } from './roundGroups';
import { usePacketBank } from '../usePacketBank';

/**
 * The conveyor's event groups, kept in step with the wave list each time the page is shown
 * and after every load. The wave list is read from the store's document itself: it is not
 * one of this page's keys.
 */
export function useRoundGroups() {
  const { level, view, recordAt } = usePacketBank();
  const conveyor = recordAt('ConveyorPreset');

  function synchronise(): void {
    const groups = conveyor.value?.WaveEvent;
    if (!Array.isArray(groups)) return;
    try {
      const next = [...groups];
      syncRoundGroups(next, wantedGroupCount(contextManager.context.data.WaveManager));
      if (next.length !== groups.length) conveyor.value!.WaveEvent = next;
    } catch (error) {
      console.error('Auto sync wave events failed:', error);
    }
  }

  onDataLoaded(() => {
    fillListDefault(level, 'WaveEvent', 'ConveyorPreset');
    synchronise();
  });

  const waveEvent = computed(() => conveyor.value?.WaveEvent);
  const groups = computed(() => (Array.isArray(waveEvent.value) ? waveEvent.value.map((_events, index) => ({ index, title: roundGroupTitle(index) })) : []));
  return { view, conveyor, waveEvent, groups };
}
