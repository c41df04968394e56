import { computed, type Ref } from 'vue';
import type { PlainObject } from '../../document/plainData';
import type { CardRef } from '../../document/types';

/** A card list of a record, bound for CardSelect: the list or [], and each new list stored back. */
export function useCardList(holder: Readonly<Ref<PlainObject | null>>, key: string) {
  return computed<CardRef[]>({
    get: () => {
      const list = holder.value?.[key];
      return Array.isArray(list) ? (list as CardRef[]) : [];
    },
    set: (list) => {
      if (holder.value) holder.value[key] = list;
    },
  });
}
