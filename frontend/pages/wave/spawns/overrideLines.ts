// The lines of the override tooltip: one per attribute that has a label and a value to show.
import { isRecord } from '../../../document/plainData';

/** Attribute value → label, from the templates list `attribute`. */
export function attributeLabels(list: unknown): Map<string, string> {
  const labels = new Map<string, string>();
  if (!Array.isArray(list)) return labels;
  for (const entry of list) {
    if (isRecord(entry) && typeof entry.value === 'string' && typeof entry.label === 'string') labels.set(entry.value, entry.label);
  }
  return labels;
}

const isObject = (value: unknown) => typeof value === 'object' && value !== null;

function shownValue(value: unknown): string | null {
  if (!isObject(value)) return String(value);
  if (!Array.isArray(value) || value.some(isObject)) return null;
  if (value.length === 1) return String(value[0]);
  if (value.length === 2) return `${String(value[0])} ~ ${String(value[1])}`;
  return null;
}

/** "<label>：<value>", or the label alone for a value too complex to show in a line. */
export function overrideLines(override: unknown, labels: ReadonlyMap<string, string>): string[] {
  if (!isRecord(override)) return [];
  return Object.entries(override).flatMap(([key, value]) => {
    const label = labels.get(key);
    if (label === undefined || value === null || value === undefined || (Array.isArray(value) && value.length === 0)) return [];
    const shown = shownValue(value);
    return [shown === null ? label : `${label}：${shown}`];
  });
}
