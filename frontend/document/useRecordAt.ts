import { computed, toValue, type ComputedRef, type MaybeRefOrGetter } from 'vue';
import { objectAt, type PlainObject } from './plainData';

/**
 * The record under `key` of a holder, null while there is none: absent, null, or a value of
 * another shape, which the page shows read-only and leaves as it was.
 */
export function useRecordAt<T extends PlainObject = PlainObject>(holder: MaybeRefOrGetter<unknown>, key: string): ComputedRef<T | null> {
  return computed(() => (objectAt(toValue(holder), key) as T | undefined) ?? null);
}
