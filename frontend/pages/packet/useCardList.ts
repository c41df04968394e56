import { computed, type Ref } from 'vue';
import { plainOf } from '../../document/observedData';
import type { PlainObject } from '../../document/plainData';
import type { CardRef } from '../../document/types';

/**
 * A card list of a record, bound for CardSelect: the list or [], and each new list stored back.
 * The row reads it as plain data (a deck may hold thousands of cards, and a reactive proxy for
 * each costs more than the read); every change of the row stores a new list.
 */
export function useCardList(holder: Readonly<Ref<PlainObject | null>>, key: string) {
  return computed<CardRef[]>({
    get: () => {
      const list = holder.value?.[key];
      return Array.isArray(list) ? (plainOf(list) as CardRef[]) : [];
    },
    set: (list) => {
      if (holder.value) holder.value[key] = list;
    },
  });
}
