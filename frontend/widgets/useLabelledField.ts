// What Element Plus's inputs ask of the form item around them, for a form item drawn without
// its component: their ids, so that the label can name the one field it holds.
import { formItemContextKey, type FormItemContext } from 'element-plus';
import { computed, provide, reactive, ref, useId, type ComputedRef } from 'vue';

/**
 * Provides the form item's context to the fields inside; `labelFor` is `inputId` when given,
 * else the id of the only field that registered.
 */
export function useLabelledField(inputId: () => string | undefined): { labelId: string; labelFor: ComputedRef<string | undefined> } {
  const labelId = useId();
  const inputIds = ref<string[]>([]);
  // Only what the fields read: they call the item's validation only where it exists.
  const context = reactive({
    labelId,
    inputIds,
    addInputId: (id: string) => {
      if (!inputIds.value.includes(id)) inputIds.value.push(id);
    },
    removeInputId: (id: string) => {
      inputIds.value = inputIds.value.filter((each) => each !== id);
    },
  });
  provide(formItemContextKey, context as Partial<FormItemContext> as FormItemContext);
  const labelFor = computed(() => inputId() ?? (inputIds.value.length === 1 ? inputIds.value[0] : undefined));
  return { labelId, labelFor };
}
