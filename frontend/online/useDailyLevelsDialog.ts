import { computed, watch, type Ref } from 'vue';
import type { DailyLevelCard } from './dailyLevelCards';
import { cardKeys } from './dailyLevelCardView';
import { useDailyLevels } from './useDailyLevels';

/**
 * What both daily-level dialogs do around the service: a fresh load, past the cache, each time
 * the dialog opens and on retry; closing only through the host's flag; closing after an import.
 */
export function useDailyLevelsDialog(visible: Ref<boolean>) {
  const levels = useDailyLevels();

  function reload(): void {
    void levels.loadDailyLevels(true);
  }

  function close(): void {
    visible.value = false;
  }

  async function importCard(card: DailyLevelCard): Promise<void> {
    await levels.importChallenge(card, close);
  }

  watch(visible, (shown) => shown && reload(), { immediate: true });

  const keys = computed(() => cardKeys(levels.dailyLevelsData.value));

  return { ...levels, keys, reload, close, importCard };
}
