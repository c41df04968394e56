// Inside the override editor and the override clipboard, each `PropertyChange` entry also
// stands as the key "$" + its name, so that a property is edited like any other field.
import { hasOwn, isRecord, setOwn, type PlainObject } from '../document/plainData';
import type { PropertyChangeEntry } from '../document/resourceModel/propertyTable';
import { isEmptyValue } from './emptyValue';

function namedEntries(list: unknown): { name: string; value: unknown }[] {
  if (!Array.isArray(list)) return [];
  return list
    .filter((entry) => isRecord(entry) && typeof entry.PropertyName === 'string' && entry.PropertyName !== '')
    .map((entry) => ({ name: entry.PropertyName as string, value: (entry as PlainObject).Value }));
}

function isDollarKey(key: string): boolean {
  return key.length >= 2 && key.startsWith('$');
}

/**
 * load: adds "$" keys for the `PropertyChange` entries (the first entry of a name wins).
 * save: folds the "$" keys back into `PropertyChange` (a "$" key replaces the list's entry of
 * that name; an empty one removes it) and removes them. Changes the object in place.
 */
export function convertDollarProperties(override: unknown, load: boolean): void {
  if (!isRecord(override)) return;
  if (load) {
    for (const { name, value } of namedEntries(override.PropertyChange)) {
      if (!hasOwn(override, `$${name}`)) setOwn(override, `$${name}`, value);
    }
    return;
  }
  // A Map keeps the first position of a name while a later value replaces the earlier one.
  const values = new Map<string, unknown>();
  for (const { name, value } of namedEntries(override.PropertyChange)) values.set(name, value);
  for (const key of Object.keys(override)) {
    if (!isDollarKey(key)) continue;
    values.set(key.slice(1), override[key]);
    delete override[key];
  }
  const list: PropertyChangeEntry[] = [];
  for (const [PropertyName, Value] of values) if (!isEmptyValue(Value)) list.push({ PropertyName, Value });
  if (list.length > 0) override.PropertyChange = list;
  else delete override.PropertyChange;
}
