// Rules for a single select's stand-in: its closed state drawn without Element Plus's component.
import { camelize } from 'vue';
import { labelInGroups } from '../../document/cardOptions';
import type { CardOptionGroup } from '../../document/resourceTypes';
import type { SelectOption } from '../../document/useOptionList';

// Attributes the stand-in shows, or that only shape the open list.
const DRAWN = new Set([
  'modelValue',
  'id',
  'placeholder',
  'disabled',
  'size',
  'filterable',
  'clearable',
  'class',
  'style',
  'popperClass',
  'teleported',
  'placement',
  'noDataText',
  'noMatchText',
  'fitInputWidth',
]);

const isListener = (key: string) => /^on[A-Z]/.test(key);
const isOn = (flag: unknown) => flag !== undefined && flag !== false;
const isEmpty = (value: unknown) => value === '' || value === undefined || value === null;
const isScalar = (value: unknown) => ['string', 'number', 'boolean'].includes(typeof value);

/**
 * Whether a select given `attrs` has a stand-in that looks as it would: a single value of a plain
 * kind and nothing else on show. On the mobile platform a filterable select reacts to its first
 * long press, so it is the real one from the start.
 */
export function standInFitsSelect(attrs: Readonly<Record<string, unknown>>, mobile: boolean): boolean {
  const named = new Map(Object.entries(attrs).map(([key, value]) => [camelize(key), value]));
  const value = chosenValue(attrs);
  return (
    [...named.keys()].every((key) => DRAWN.has(key) || isListener(key)) &&
    (isEmpty(value) || isScalar(value)) &&
    !(mobile && isOn(named.get('filterable')))
  );
}

/** The value a select given `attrs` holds, however its owner spelled the attribute. */
export function chosenValue(attrs: Readonly<Record<string, unknown>>): unknown {
  return attrs.modelValue ?? attrs['model-value'];
}

/**
 * The text a closed select shows for `value`: the label of its option (the last one holding it),
 * the value itself when no option holds it or the label is empty, undefined when nothing is chosen.
 */
export function standInSelectLabel(options: readonly SelectOption[], value: unknown): string | undefined {
  if (isEmpty(value)) return undefined;
  const option = options.filter((each) => each.value === value).at(-1);
  return option?.label || String(value);
}

/** The text a closed select over option groups shows for `value`, as standInSelectLabel does. */
export function groupedSelectLabel(groups: readonly CardOptionGroup[], value: unknown): string | undefined {
  return isEmpty(value) ? undefined : labelInGroups(groups, value) ?? String(value);
}
