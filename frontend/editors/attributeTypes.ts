// The attribute model as the templates resource describes it. Which attributes exist, which
// classes they apply to and how each one is edited is data, not code.
import type { FieldSpec } from '../document/resourceModel/fieldSpec';

/** One entry of the templates' `attribute` list. */
export interface AttributeTemplate {
  value: string;
  label?: string;
  /** An entry whose `class` is not a list is never offered. */
  class?: unknown;
  property: FieldSpec;
}

/** One rule of a `classTypeComputed` group: the names that belong to a class. */
export interface ClassTypeRule {
  class?: string;
  /** Names, or option entries matched by their `value`, `name` or `id`. */
  located?: unknown;
}

/** A character property offered as an override field under the key "$" + its name. */
export interface PropertyAdapterField {
  label?: string;
  value: string;
  property: FieldSpec;
  _source: 'property_adapter';
}

/** One field of the override editor. */
export type AttributeField = AttributeTemplate | PropertyAdapterField;
