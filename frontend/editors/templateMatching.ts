import { hasOwn, isPlainObject } from '../document/plainData';
import { fieldsOf, type EventTemplate } from './templateTypes';

/** The value a "constant" field writes: its `value`, else its `default`. */
export function constantValueOf(spec: { value?: unknown; default?: unknown }): unknown {
  return spec.value !== undefined ? spec.value : spec.default;
}

/**
 * Whether the parameters hold the entry's primary constant under its key. An entry without a
 * `primary` always matches; one whose `primary` names no "constant" field never does.
 */
export function matchesPrimaryConstant(entry: EventTemplate, parameters: unknown): boolean {
  if (entry.primary === undefined) return true;
  const field = fieldsOf(entry).find((candidate) => candidate.value === entry.primary);
  if (!field || field.property.type !== 'constant') return false;
  const constant = constantValueOf(field.property);
  return (
    constant !== undefined &&
    isPlainObject(parameters) &&
    hasOwn(parameters, entry.primary) &&
    parameters[entry.primary] === constant
  );
}

/** The first entry of that name that fits the object: with fields only for objects with parameters. */
export function matchTemplateForObject(settings: {
  templatesArray: unknown[];
  nameValue: unknown;
  dataObject: unknown;
  hasDataField: boolean;
}): EventTemplate | undefined {
  const { templatesArray, nameValue, dataObject, hasDataField } = settings;
  return templatesArray.find((entry): entry is EventTemplate => {
    if (!isPlainObject(entry) || entry.value !== nameValue) return false;
    const template = entry as EventTemplate;
    if (fieldsOf(template).length === 0) return !hasDataField;
    return hasDataField && matchesPrimaryConstant(template, dataObject);
  });
}
