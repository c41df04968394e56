// What a widget drawn as Element Plus's markup takes from its form, as the real component would:
// its size, whether it is disabled, texts in the chosen language, and the id its form item's
// label names (an `id` given wins), so that a click on the label reaches it.
import { useFormDisabled, useFormItem, useFormSize, useId, useLocale, type FormItemContext } from 'element-plus';
import { computed, onUnmounted, watch, type ComputedRef } from 'vue';

export function useDrawnField(props: { id?: string }) {
  const { formItem } = useFormItem();
  return { t: useLocale().t, size: useFormSize(), disabled: useFormDisabled(), inputId: useFieldId(props, formItem) };
}

/**
 * The field's id, named to its form item from the start. Element Plus's own fields settle theirs
 * once mounted, which drew every field of a page a second time right after its first render. (Its
 * input then carries the id last: drawings put it last too, so that both have the same markup.)
 */
function useFieldId(props: { id?: string }, formItem: FormItemContext | undefined): ComputedRef<string> {
  const generated = useId();
  const inputId = computed(() => props.id ?? generated.value);
  watch(
    inputId,
    (id, previous) => {
      if (previous !== undefined) formItem?.removeInputId?.(previous);
      formItem?.addInputId?.(id);
    },
    { immediate: true },
  );
  onUnmounted(() => formItem?.removeInputId?.(inputId.value));
  return inputId;
}
