import { ref, watch, type WatchSource } from 'vue';
import { cardClassOf } from './cardClass';

/** The override editor's class of the card a dialog has chosen, looked up again on every change. */
export function useCardClass(name: WatchSource<string | null>) {
  const classType = ref('');
  let asked = 0;
  watch(
    name,
    async (card) => {
      const ticket = ++asked;
      const found = card ? await cardClassOf(card) : '';
      if (ticket === asked) classType.value = found;
    },
    { immediate: true },
  );
  return classType;
}
