// What the side-by-side number pair shows for two paired fields of a template's form: each
// half's caption, value and bounds, under the pair's `left…` and `right…` props.
import type { PlainObject } from '../document/plainData';
import { ownValue } from './ownValue';
import type { FormField } from './templateTypes';

interface PairHalf {
  label: string | undefined;
  value: number;
  min: number;
  max: number | undefined;
  step: number;
  placeholder: string | undefined;
}
type SidedHalf<Side extends string> = { [Key in keyof PairHalf as `${Side}${Capitalize<Key>}`]: PairHalf[Key] };

function pairHalf(field: FormField, values: PlainObject): PairHalf {
  const { min, max, step, placeholder } = field.property;
  return {
    label: field.label,
    value: ownValue(values, field.value ?? '') as number,
    min: min ?? 0,
    max,
    step: step ?? 1,
    placeholder,
  };
}

function sided<Side extends 'left' | 'right'>(side: Side, half: PairHalf): SidedHalf<Side> {
  const entries = Object.entries(half).map(([key, value]) => [`${side}${key[0].toUpperCase()}${key.slice(1)}`, value]);
  return Object.fromEntries(entries) as SidedHalf<Side>;
}

export function numberPairProps(left: FormField, right: FormField, values: PlainObject): SidedHalf<'left'> & SidedHalf<'right'> {
  return { ...sided('left', pairHalf(left, values)), ...sided('right', pairHalf(right, values)) };
}
