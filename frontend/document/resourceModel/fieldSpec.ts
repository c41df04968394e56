// The field description that drives the template-based editors: each field of an attribute or
// event template carries a `FieldSpec`, and the editor places the widget its `type` names.
import type { OptionEntry } from '../resourceTypes';

/** Every field type an editor may place; templates may still hold others, which are shown as unsupported. */
export type FieldType =
  | 'number'
  | 'range-number'
  | 'text'
  | 'select'
  | 'check-select'
  | 'select-pool'
  | 'boolean'
  | 'switch'
  | 'constant'
  | 'attributes'
  | 'zombie-attributes'
  | 'armor-check-select'
  | 'property-table'
  | 'event-table'
  | 'region'
  | 'optional-group';

/** A template's field: where its value is stored, its caption and how it is edited. */
export interface TemplateField {
  value?: string;
  label?: string;
  property?: FieldSpec;
}

/** The `property` of a template field. Every key but `type` is a setting read by some types only. */
export interface FieldSpec {
  /** A known `FieldType`, or any other text a template holds. */
  type?: FieldType | (string & {});
  /** First value when the edited object lacks the field. */
  default?: unknown;
  /** Fixed value of a "constant"; in the template object editor also the first value of other types. */
  value?: unknown;
  /** The template object editor leaves an empty optional field out. */
  optional?: boolean;
  min?: number;
  max?: number;
  step?: number;
  /** Decimal places of number inputs; absent means free. */
  precision?: number;
  placeholder?: string;
  /** Placeholder of the end input of a "range-number" in the override editor. */
  placeholder2?: string;
  startDefault?: number;
  endDefault?: number;
  helpTip?: string;
  /** Choices of "select", "check-select" and "select-pool"; anything but a list counts as none. */
  options?: OptionEntry[] | unknown;
  /** Nesting levels of a "select-pool" value: a number; anything else counts as none. */
  layer?: unknown;
  addTooltip?: string;
  onText?: string;
  offText?: string;
  classType?: string;
  classTypeComputed?: string;
  characterRequires?: string;
  eventType?: string;
  /** Caption of an "optional-group". */
  info?: string;
  /** Tooltip of an "optional-group". */
  tip?: string;
  /** Whether an "optional-group" starts switched on. */
  enabled?: boolean;
  /** Sub-fields of an "optional-group". */
  properties?: TemplateField[];
  [setting: string]: unknown;
}
