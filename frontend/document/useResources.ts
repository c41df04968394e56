import { onMounted, ref, shallowRef, type Ref, type ShallowRef } from 'vue';
import { resourceService } from './ResourceService';
import type { OptionsData, TemplatesData } from './resourceTypes';

export interface Resources {
  /** The prepared option lists; null until loaded, and after a failed load. */
  options: Readonly<ShallowRef<OptionsData | null>>;
  /** The prepared templates; null until loaded, when the file has none, and after a failed load. */
  templates: Readonly<ShallowRef<TemplatesData | null>>;
  /** Whether the load has ended, loaded or failed. */
  settled: Readonly<Ref<boolean>>;
}

/**
 * The option lists and templates for a component (call in setup). What the resource cache
 * already holds is there at once, so the views of a long list do no work of their own for it;
 * otherwise the cache is asked when the component is mounted. A failure goes to `failed` and
 * leaves both null: the component stays usable.
 */
export function useResources(failed: (error: unknown) => void): Resources {
  const cached = resourceService.options !== null;
  const options = shallowRef(resourceService.options);
  const templates = shallowRef(cached ? resourceService.templates : null);
  const settled = ref(cached);
  onMounted(async () => {
    if (settled.value) return;
    try {
      options.value = await resourceService.getOptions();
      templates.value = await resourceService.getTemplates();
    } catch (error) {
      failed(error);
    } finally {
      settled.value = true;
    }
  });
  return { options, templates, settled };
}
