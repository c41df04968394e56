// What Element Plus's inputs ask of the form item around them, for a form item drawn without
// its component: their ids, so that the label can name the one field it holds.
import {
  defaultNamespace,
  formItemContextKey,
  namespaceContextKey,
  useIdInjection,
  type FormItemContext,
} from 'element-plus';
import { computed, inject, onMounted, provide, reactive, ref, useId, type ComputedRef } from 'vue';

/** The drawn form item's context: its drawn field takes the id the label names at its first render. */
export interface LabelledFieldContext extends FormItemContext {
  /** The item's own field id while no field holds it; undefined once one does. */
  offerInputId?: () => string | undefined;
}

/** An id as Element Plus's own fields generate theirs. */
export function elementId(): string {
  const injection = useIdInjection();
  const namespace = inject(namespaceContextKey, undefined)?.value || defaultNamespace;
  return `${namespace}-id-${injection.prefix}-${injection.current++}`;
}

/**
 * Provides the form item's context to the fields inside; `labelFor` is `inputId` when given,
 * else the id of the only field that registered. Fields register while they are set up, after
 * the item's first render: the label names the id the item offers them from the start, so that
 * the usual item, holding one drawn field, is drawn once.
 */
export function useLabelledField(inputId: () => string | undefined): { labelId: string; labelFor: ComputedRef<string | undefined> } {
  const labelId = useId();
  const offered = elementId();
  const inputIds = ref<string[]>([]);
  const mounted = ref(false);
  onMounted(() => (mounted.value = true));
  // Only what the fields read. Some (the select, the checkbox) call the item's validation on
  // every change without asking whether it has one: this item validates nothing and says so.
  const context = reactive({
    validate: () => Promise.resolve(true),
    labelId,
    inputIds,
    addInputId: (id: string) => {
      if (!inputIds.value.includes(id)) inputIds.value.push(id);
    },
    removeInputId: (id: string) => {
      inputIds.value = inputIds.value.filter((each) => each !== id);
    },
    offerInputId: () => (inputIds.value.includes(offered) ? undefined : offered),
  });
  provide(formItemContextKey, context as Partial<LabelledFieldContext> as LabelledFieldContext);
  const labelFor = computed(() => {
    const ids = inputIds.value;
    if (ids.length === 0 && !mounted.value) return inputId() ?? offered;
    return inputId() ?? (ids.length === 1 ? ids[0] : undefined);
  });
  return { labelId, labelFor };
}
