// Event templates: the entries of the templates' `event` list that drive the template object
// editor (events and trigger conditions alike).
import type { PlainObject } from '../document/plainData';
import type { FieldSpec } from '../widgets/FieldSpec';

/** One field of a template's parameter form. A key such as "P.0" stands for element 0 of the list P. */
export interface TemplateField {
  value?: string;
  label?: string;
  property: FieldSpec;
}

export interface EventTemplate {
  value: string;
  label?: string;
  class?: unknown;
  /** The key of one of the entry's own "constant" fields that tells entries of one `value` apart. */
  primary?: string;
  properties?: TemplateField[];
  display?: unknown[];
}

/** One offered entry in the type select; `value` is unique even where entries share a `value`. */
export interface TemplateOption {
  value: string;
  label?: string;
  originalValue: string;
  templateIndex: number;
}

/** The names of an edited object's two keys. */
export interface ObjectMapping {
  nameKey: string;
  dataKey: string;
}

/** The editor's form: field values, range inputs and the switches of optional groups. */
export interface TemplateForm {
  values: PlainObject;
  ranges: Record<string, RangeValue>;
  groups: Record<string, boolean>;
}

export interface RangeValue {
  start: unknown;
  end: unknown;
}

/** The fields of a template; a missing or malformed list counts as none. */
export function fieldsOf(template: Pick<EventTemplate, 'properties'> | null | undefined): TemplateField[] {
  const fields = template?.properties;
  return Array.isArray(fields) ? fields.filter((field) => typeof field === 'object' && field !== null) : [];
}

/** A group's key: its `value`, or "group_<position>" when it has none. */
export function groupKeyOf(field: TemplateField, position: number): string {
  return field.value || `group_${position}`;
}

/** The sub-fields of an optional group. */
export function subFieldsOf(field: TemplateField): TemplateField[] {
  return fieldsOf({ properties: field.property.properties as TemplateField[] | undefined });
}
