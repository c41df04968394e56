import { computed, type Ref } from 'vue';
import { isRecord } from './plainData';
import type { OptionEntry } from './resourceTypes';
import { useResources } from './useResources';

/** A choice of a select: the stored `value` and the shown `label`. */
export interface SelectOption extends OptionEntry {
  value: string | number | boolean | Record<string, unknown>;
}

/** The entries of a list that a select can offer: objects, each with its value. */
export function selectOptions(list: unknown): SelectOption[] {
  if (!Array.isArray(list)) return [];
  return list.filter((entry): entry is SelectOption => isRecord(entry) && entry.value !== undefined);
}

/**
 * An option list of the resource cache. It is empty until the lists are loaded and stays empty
 * when the list is missing or the load fails: the section stays usable.
 */
export function useOptionList(name: string): Readonly<Ref<SelectOption[]>> {
  const { options } = useResources((error) => console.error(`加载选项 ${name} 失败:`, error));
  return computed(() => selectOptions(options.value?.[name]));
}
