import { asText } from '../document/resourceModel/entrySummary';
import { selectOptions } from '../document/useOptionList';

/** A chosen value's text: its option's label, else the option's value; a value no option has as it is. */
export function optionLabelOf(options: unknown, item: unknown): string {
  const option = selectOptions(options).find((entry) => entry.value === item);
  return asText(option?.label ?? option?.value ?? item);
}
