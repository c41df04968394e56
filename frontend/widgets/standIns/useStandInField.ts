// What a stand-in drawn as Element Plus's markup takes from its form, as the real component would:
// its size, whether it is disabled, texts in the chosen language, and the id its form item's
// label names (an `id` given wins), so that a click on the label reaches it. Read at each render
// rather than kept as computed values: a page draws many of these fields and renders each once.
import {
  formContextKey,
  formItemContextKey,
  localeContextKey,
  SIZE_INJECTION_KEY,
  type ComponentSize,
  type FormItemContext,
} from 'element-plus';
import type { Language } from 'element-plus/es/locale';
import English from 'element-plus/es/locale/lang/en';
import { inject, onUnmounted, unref, watch } from 'vue';
import { isRecord } from '../../document/plainData';
import { elementId, type LabelledFieldContext } from '../fields/useLabelledField';

interface StandInFieldProps {
  id?: string;
  size?: ComponentSize;
  disabled?: boolean;
}

export function useStandInField(props: StandInFieldProps) {
  const form = inject(formContextKey, undefined);
  const formItem = inject(formItemContextKey, undefined);
  const globalSize = inject(SIZE_INJECTION_KEY, undefined);
  const locale = inject(localeContextKey, undefined);
  return {
    t: (path: string) => localeText(locale?.value ?? English, path),
    size: (): ComponentSize => props.size || formItem?.size || form?.size || unref(globalSize?.size) || '',
    disabled: () => props.disabled || form?.disabled || false,
    inputId: useFieldId(props, formItem),
  };
}

/**
 * Element Plus's text at `path` (such as "el.select.placeholder"), or the path where the language
 * has none, as its own translator gives a text without parameters.
 */
function localeText(language: Language, path: string): string {
  let text: unknown = language;
  for (const key of path.split('.')) text = isRecord(text) ? text[key] : undefined;
  return typeof text === 'string' ? text : path;
}

/**
 * The field's id, named to its form item from the start; without an `id` of its own it takes the
 * one a stand-in form item offers, which that item's label already names. Element Plus's own fields
 * settle theirs once mounted, which draws every field of a page a second time right after its first
 * render. (Its input then carries the id last: stand-ins put it last too, so that both have the
 * same markup.)
 */
function useFieldId(props: { id?: string }, formItem: FormItemContext | undefined): () => string {
  const generated = props.id === undefined ? (formItem as LabelledFieldContext | undefined)?.offerInputId?.() : undefined;
  const own = generated ?? elementId();
  const inputId = () => props.id ?? own;
  let registered = inputId();
  formItem?.addInputId?.(registered);
  watch(inputId, (id) => {
    formItem?.removeInputId?.(registered);
    registered = id;
    formItem?.addInputId?.(id);
  });
  onUnmounted(() => formItem?.removeInputId?.(registered));
  return inputId;
}
