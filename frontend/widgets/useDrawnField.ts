// What a widget drawn as Element Plus's markup takes from its form, as the real component would:
// its size, whether it is disabled, texts in the chosen language, and the id its form item's
// label names (an `id` given wins), so that a click on the label reaches it.
import { useFormDisabled, useFormItem, useFormItemInputId, useFormSize, useLocale } from 'element-plus';

export function useDrawnField(props: { id?: string }) {
  const { formItem } = useFormItem();
  const { inputId } = useFormItemInputId(props, { formItemContext: formItem });
  return { t: useLocale().t, size: useFormSize(), disabled: useFormDisabled(), inputId };
}
