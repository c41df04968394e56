import { onMounted, shallowRef, type Ref } from 'vue';
import { isPlainObject } from './plainData';
import { resourceService } from './ResourceService';
import type { OptionEntry } from './resourceTypes';

/** A choice of a select: the stored `value` and the shown `label`. */
export interface SelectOption extends OptionEntry {
  value: string | number | boolean | Record<string, unknown>;
}

/** The entries of a list that a select can offer: objects, each with its value. */
export function selectOptions(list: unknown): SelectOption[] {
  if (!Array.isArray(list)) return [];
  return list.filter((entry): entry is SelectOption => isPlainObject(entry) && entry.value !== undefined);
}

/**
 * An option list of the resource cache, asked for once when the component is mounted. It is
 * empty until the answer arrives and stays empty when the list is missing or the load fails:
 * the section stays usable.
 */
export function useOptionList(name: string): Readonly<Ref<SelectOption[]>> {
  const options = shallowRef<SelectOption[]>([]);
  onMounted(async () => {
    try {
      options.value = selectOptions((await resourceService.loadOptions())?.[name]);
    } catch (error) {
      console.error(`加载选项 ${name} 失败:`, error);
    }
  });
  return options;
}
