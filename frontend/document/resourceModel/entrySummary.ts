// Title and one-line summary of an event or trigger condition, as its entry view shows them.
import { isImportReference, resolveImportReference } from '../importReference';
import { hasOwn, isRecord } from '../plainData';
import type { OptionEntry, OptionsData } from '../resourceTypes';
import type { EventTemplate } from './eventTemplate';

export const NO_PARAMETERS = '无参数';

/** Follows a key, or keys joined by ".", into nested objects; undefined where the path ends. */
export function valueAtPath(data: unknown, path: string): unknown {
  let node = data;
  for (const key of path.split('.')) {
    if (!isRecord(node) || !hasOwn(node, key)) return undefined;
    node = node[key];
  }
  return node;
}

/** Plain text of any value: texts as they are, objects and lists as compact JSON. */
export function asText(value: unknown): string {
  if (typeof value === 'string') return value;
  if (typeof value === 'object' && value !== null) return JSON.stringify(value);
  return String(value);
}

/** The title: the template's label, else the entry's own name. */
export function entryTitle(template: EventTemplate | undefined, name: unknown): string {
  if (template) return asText(template.label ?? '');
  return name == null ? '' : asText(name);
}

/**
 * The translation list of a piece. A reference the resource cache could not resolve at load is
 * tried again against the options; without options nothing is translated.
 */
function translationList(translate: unknown, options: OptionsData | null): OptionEntry[] {
  if (!options) return [];
  if (Array.isArray(translate)) return translate as OptionEntry[];
  if (isImportReference(translate)) return (resolveImportReference(translate, options) ?? []) as OptionEntry[];
  return [];
}

function translated(text: string, translations: readonly OptionEntry[]): string {
  const entry = translations.find((candidate) => isRecord(candidate) && candidate.value === text);
  return entry ? asText(entry.label ?? entry.value) : text;
}

/** The text one display piece adds, or null when it does not apply to this data. */
function pieceText(piece: unknown, data: unknown, options: OptionsData | null): string | null {
  if (typeof piece === 'string') return piece;
  if (!isRecord(piece)) return null;
  if (hasOwn(piece, 'require')) {
    const required = isRecord(data) ? valueAtPath(data, String(piece.require)) : undefined;
    return required == null ? null : asText(piece.label ?? '');
  }
  if (!hasOwn(piece, 'value')) return null;
  const value = valueAtPath(data, String(piece.value));
  if (value == null) return null;
  const translations = translationList(piece.translate, options);
  if (Array.isArray(value)) {
    const separator = typeof piece.join === 'string' ? piece.join : ', ';
    return value.map((item) => (typeof item === 'string' ? translated(item, translations) : asText(item))).join(separator);
  }
  return typeof value === 'string' ? translated(value, translations) : asText(value);
}

/**
 * The summary of an entry's data. Without a template's `display` list the data itself is shown;
 * with one, its pieces that apply, or "无参数" when none does.
 */
export function entrySummary(template: EventTemplate | undefined, data: unknown, options: OptionsData | null): string {
  if (!template || !Array.isArray(template.display)) return data === undefined ? '' : asText(data);
  const pieces = template.display
    .map((piece) => pieceText(piece, data, options))
    .filter((text): text is string => text !== null);
  return pieces.length > 0 ? pieces.join('') : NO_PARAMETERS;
}
