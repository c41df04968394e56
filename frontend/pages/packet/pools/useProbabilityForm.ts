import { computed, reactive, watch } from 'vue';
import type { PlainObject } from '../../../document/plainData';
import type { CardOptionGroup } from '../../../document/resourceTypes';
import { nameLabels } from '../cardLabels';
import {
  chooseKind,
  chooseShareMode,
  clampMaximum,
  fitMaximum,
  fitTarget,
  inheritableNames,
  isValidProbabilityForm,
  probabilityCardOf,
  probabilityFormOf,
  type CardKind,
} from './probabilityForm';
import type { ShareMode } from './probabilityShares';
import { useCardClass } from '../useCardClass';

export interface ProbabilityDialogProps {
  visible: boolean;
  packetData: PlainObject;
  maxProbability: unknown;
  tagOptions: CardOptionGroup[];
  cardOptions: CardOptionGroup[];
  existingPackets: unknown[];
}

/** The probability dialog's working entry, reloaded whenever the entry it is given changes. */
export function useProbabilityForm(props: ProbabilityDialogProps) {
  const max = computed(() => clampMaximum(props.maxProbability));
  const form = reactive(probabilityFormOf(props.packetData, max.value));
  watch(
    () => props.packetData,
    (entry) => Object.assign(form, probabilityFormOf(entry, max.value)),
    { deep: true },
  );

  // Every name of a pool of thousands: gathered only while the dialog is shown.
  const inheritable = computed(() => (props.visible ? inheritableNames(props.existingPackets, form.Name) : []));
  const targets = computed(() => {
    const labelOf = nameLabels(props.cardOptions, props.tagOptions);
    return inheritable.value.map((name) => ({ value: name, label: labelOf(name) }));
  });
  watch(max, (value) => fitMaximum(form, value));
  watch([() => form.Name, () => form.mode, inheritable], () => fitTarget(form, inheritable.value));

  const valid = computed(() => isValidProbabilityForm(form, max.value, inheritable.value));
  const classType = useCardClass(() => (form.kind === 'card' ? form.Name : ''));
  const canEditOverride = computed(() => form.kind === 'card' && form.Name !== '');

  return {
    form,
    max,
    targets,
    valid,
    classType,
    canEditOverride,
    setMode: (mode: ShareMode) => chooseShareMode(form, mode, max.value, inheritable.value),
    setKind: (kind: CardKind) => chooseKind(form, kind),
    entry: () => probabilityCardOf(form),
  };
}
