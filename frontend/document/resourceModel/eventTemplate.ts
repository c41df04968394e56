// The templates' `event` list as the entry views read it: which template describes an event or
// a trigger condition, told apart by name, by class and by a primary constant.
import { hasOwn, isRecord } from '../plainData';
import type { TemplateField } from './fieldSpec';

/** A piece of an entry's one-line summary: a text, a label shown when a value is set, or a value. */
export type DisplayPiece =
  | string
  | { require: string; label?: string }
  | { value: string; translate?: unknown; join?: string };

/** One entry of the templates' `event` list. */
export interface EventTemplate {
  /** The name written into the edited object. */
  value?: string;
  label?: string;
  /** The editors that offer the entry; anything but a list is offered by none that names a class. */
  class?: unknown;
  /** The key of one of the entry's "constant" fields that tells apart entries sharing a `value`. */
  primary?: string;
  properties?: TemplateField[];
  display?: DisplayPiece[];
  [key: string]: unknown;
}

/** Keys of an entry's name and of its parameter object. */
export interface EntryMapping {
  nameKey: string;
  dataKey: string;
}

export const EVENT_MAPPING: Readonly<EntryMapping> = { nameKey: 'EventName', dataKey: 'Value' };
export const TRIGGER_MAPPING: Readonly<EntryMapping> = { nameKey: 'Name', dataKey: 'Data' };

/** Whether an editor of `templateClass` offers the template; no class offers every template. */
export function isOfferedFor(template: EventTemplate, templateClass: string | null | undefined): boolean {
  if (templateClass == null) return true;
  return Array.isArray(template.class) && template.class.includes(templateClass);
}

/**
 * Whether parameters belong to a template that may share its name with others: they must hold,
 * under the template's `primary` key, exactly the value its "constant" field of that key writes.
 */
export function matchesPrimaryConstant(template: EventTemplate, data: unknown): boolean {
  const primary = template.primary;
  if (primary == null) return true;
  const field = Array.isArray(template.properties)
    ? template.properties.find((candidate) => isRecord(candidate) && candidate.value === primary)
    : undefined;
  if (!field || field.property?.type !== 'constant') return false;
  // The editor writes a constant's `value`, else its `default`: an object saved from a template
  // whose constant has only a `default` must find that template again.
  const constant = field.property.value !== undefined ? field.property.value : field.property.default;
  return constant !== undefined && isRecord(data) && hasOwn(data, primary) && data[primary] === constant;
}

/** The first template of the list that describes the entry with this name and data, if any. */
export function findEntryTemplate(
  templates: readonly unknown[],
  name: unknown,
  data: unknown,
  templateClass: string | null | undefined,
): EventTemplate | undefined {
  for (const candidate of templates) {
    if (!isRecord(candidate)) continue;
    const template = candidate as EventTemplate;
    if (!isOfferedFor(template, templateClass)) continue;
    if (template.value === name && matchesPrimaryConstant(template, data)) return template;
  }
  return undefined;
}
