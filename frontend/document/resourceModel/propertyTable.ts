// The character property table: which properties may still be added for a character, and the
// value a new row starts with.
import { deepToRaw } from '../deepToRaw';
import { isRecord } from '../plainData';
import { isRefusedTo, type CharacterRestricted } from './characterRestriction';
import type { OptionEntry } from '../resourceTypes';

/** One entry of the templates' `property` list: a character property. */
export interface PropertyTemplate extends CharacterRestricted {
  /** The property name, stored as `PropertyName`. */
  value?: string;
  label?: string;
  /** "int", "float", "select", "select-pool" or another field type name. */
  type?: string;
  min?: number;
  max?: number;
  options?: OptionEntry[] | unknown;
  unit?: string;
  layer?: unknown;
  helpTip?: string;
  addTooltip?: string;
  /** First value of a new row. */
  default?: unknown;
  [key: string]: unknown;
}

/** One stored property change. */
export interface PropertyChangeEntry {
  PropertyName: string;
  Value: unknown;
  [key: string]: unknown;
}

/** How a row's value is edited. */
export type PropertyEditor = 'int' | 'float' | 'select' | 'none';

/** The property templates of a `property` list that are objects. */
export function propertyTemplates(list: unknown): PropertyTemplate[] {
  return Array.isArray(list) ? (list.filter(isRecord) as PropertyTemplate[]) : [];
}

/** The rows as fresh copies; what is not a row object is dropped. */
export function copyPropertyRows(rows: unknown): PropertyChangeEntry[] {
  if (!Array.isArray(rows)) return [];
  return rows.filter(isRecord).map((row) => deepToRaw(row) as PropertyChangeEntry);
}

/** Whether a property is kept from a character; without a character nothing is. */
export function isPropertyRefused(property: PropertyTemplate, characterType: string): boolean {
  return isRefusedTo(property, characterType ? [characterType] : []);
}

/** Properties that are not in the table and are allowed to the character, in list order. */
export function addableProperties(
  properties: readonly PropertyTemplate[],
  rows: readonly PropertyChangeEntry[],
  characterType: string,
): PropertyTemplate[] {
  const used = new Set(rows.map((row) => row.PropertyName));
  return properties.filter((property) => !used.has(property.value ?? '') && !isPropertyRefused(property, characterType));
}

/**
 * The first value of a new row: the property's `default`, copied so that editing the row never
 * reaches the cached template; else "" for a select and 0 for anything else.
 */
export function initialPropertyValue(property: PropertyTemplate): unknown {
  if (property.default !== undefined) return deepToRaw(property.default);
  return property.type === 'select' ? '' : 0;
}

/** The editor of a row; a property missing from the list is edited as "int". */
export function propertyEditor(property: PropertyTemplate | undefined): PropertyEditor {
  const type = property ? property.type : 'int';
  return type === 'int' || type === 'float' || type === 'select' ? type : 'none';
}
