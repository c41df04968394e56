// The template object editor's view of event templates (the entries of the templates' `event`
// list, for events and trigger conditions alike) and of its form.
import { isRecord, type PlainObject } from '../document/plainData';
import type { EventTemplate } from '../document/resourceModel/eventTemplate';
import type { FieldSpec, TemplateField } from '../document/resourceModel/fieldSpec';

/** A template field with its field description; a field without one has an empty description. */
export type FormField = TemplateField & { property: FieldSpec };

/** One offered entry in the type select; `value` is unique even where entries share a `value`. */
export interface TemplateOption {
  value: string;
  label?: string;
  originalValue?: string;
  templateIndex: number;
}

export interface RangeValue {
  start: unknown;
  end: unknown;
}

/** The editor's form: field values, range inputs and the switches of optional groups. */
export interface TemplateForm {
  values: PlainObject;
  ranges: Record<string, RangeValue>;
  groups: Record<string, boolean>;
}

/** The fields of a template (or the sub-fields of a group); a missing or malformed list counts as none. */
export function fieldsOf(template: Pick<EventTemplate, 'properties'> | FieldSpec | null | undefined): FormField[] {
  const fields = template?.properties;
  if (!Array.isArray(fields)) return [];
  return fields
    .filter((field): field is TemplateField => isRecord(field))
    .map((field) => (isRecord(field.property) ? (field as FormField) : { ...field, property: {} }));
}

/** A group's key: its `value`, or "group_<position>" when it has none. */
export function groupKeyOf(field: TemplateField, position: number): string {
  return field.value || `group_${position}`;
}

/** The sub-fields of an optional group. */
export function subFieldsOf(field: FormField): FormField[] {
  return fieldsOf(field.property);
}
