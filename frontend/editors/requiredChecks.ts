// The checks that run before a preset-mode save. Each answers the message of the first field
// left empty, or null when every required field is filled.
import type { PlainObject } from '../document/plainData';
import { ownValue } from './ownValue';
import { normalizeLayer } from '../document/resourceModel/poolLayers';
import { fieldsOf, groupKeyOf, subFieldsOf, type RangeValue, type FormField } from './templateTypes';
import type { EventTemplate } from '../document/resourceModel/eventTemplate';

export type RequiredKind = 'single' | 'pool' | 'number' | 'range-number';
export type ErrorTextOf = (label: string, kind: RequiredKind) => string;

interface CheckSettings {
  currentTemplate: Pick<EventTemplate, 'properties'> | null | undefined;
  dynamicForm: PlainObject;
  optionalGroupEnabled: Record<string, boolean>;
  getErrorText: ErrorTextOf;
}

/** A list that reaches a non-empty list at the given nesting depth. */
function reachesNonEmptyList(value: unknown, depth: number): boolean {
  if (!Array.isArray(value)) return false;
  if (depth <= 1) return value.length > 0;
  return value.some((item) => reachesNonEmptyList(item, depth - 1));
}

/** The fields to check, in order: required top-level fields, and every field of a group that is on. */
function checkedFields(
  template: CheckSettings['currentTemplate'],
  groups: Record<string, boolean>,
  groupFieldsRequired: boolean,
): FormField[] {
  const checked: FormField[] = [];
  fieldsOf(template).forEach((field, position) => {
    if (field.property.type !== 'optional-group') {
      if (!field.property.optional) checked.push(field);
      return;
    }
    if (groups[groupKeyOf(field, position)] !== true) return;
    for (const sub of subFieldsOf(field)) if (groupFieldsRequired || !sub.property.optional) checked.push(sub);
  });
  return checked;
}

/** Select and pool fields; inside a group that is on, they are required whatever `optional` says. */
export function checkRequiredSelects(settings: CheckSettings): string | null {
  for (const field of checkedFields(settings.currentTemplate, settings.optionalGroupEnabled, true)) {
    const value = ownValue(settings.dynamicForm, field.value ?? '');
    const label = field.label ?? '';
    if (field.property.type === 'select' && !value) return settings.getErrorText(label, 'single');
    if (field.property.type === 'select-pool' && !reachesNonEmptyList(value, normalizeLayer(field.property.layer) + 1)) {
      return settings.getErrorText(label, 'pool');
    }
  }
  return null;
}

/** None, null, empty text or not a number. */
function isEmptyNumber(value: unknown): boolean {
  return value === undefined || value === null || value === '' || Number.isNaN(value);
}

/** Number fields need a value and range fields a start, unless they are optional. */
export function checkRequiredNumbers(settings: CheckSettings & { rangeValues: Record<string, RangeValue> }): string | null {
  for (const field of checkedFields(settings.currentTemplate, settings.optionalGroupEnabled, false)) {
    const key = field.value ?? '';
    const label = field.label ?? '';
    if (field.property.type === 'number' && isEmptyNumber(ownValue(settings.dynamicForm, key))) {
      return settings.getErrorText(label, 'number');
    }
    if (field.property.type === 'range-number' && isEmptyNumber((ownValue(settings.rangeValues, key) as RangeValue | undefined)?.start)) {
      return settings.getErrorText(label, 'range-number');
    }
  }
  return null;
}
