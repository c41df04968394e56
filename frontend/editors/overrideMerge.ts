// Writing overrides into records: one record's override key, or many records at once.
import { deepToRaw } from '../document/deepToRaw';
import { isRecord, setOwn, type PlainObject } from '../document/plainData';
import { isEmptyValue } from './emptyValue';

/** A JSON copy of an override without its top-level null entries. */
export function cleanOverrideCopy(override: PlainObject): PlainObject {
  const copy = JSON.parse(JSON.stringify(override)) as PlainObject;
  for (const key of Object.keys(copy)) if (copy[key] === null) delete copy[key];
  return copy;
}

/** Stores a cleaned copy of the override under the key, or deletes the key when nothing remains. */
export function objectOverrideMerge(target: unknown, override: unknown, key: unknown = 'Override'): void {
  if (!isRecord(target)) throw new Error('object参数必须是一个对象');
  if (typeof key !== 'string' || key.trim() === '') throw new Error('key参数必须是一个非空字符串');
  const copy = isRecord(override) ? cleanOverrideCopy(override) : {};
  if (Object.keys(copy).length > 0) setOwn(target, key, copy);
  else delete target[key];
}

/**
 * Assigns the non-empty field values to every object of the list and sets the patch's entries
 * into each one's `Override` (null deletes an entry). Each object gets its own copies.
 */
export function batchApplyPatch(objects: unknown, overridePatch: unknown, fieldValues: unknown): void {
  if (!Array.isArray(objects)) throw new Error('objects参数必须是一个数组');
  for (const object of objects) {
    if (!isRecord(object)) continue;
    if (isRecord(fieldValues)) {
      for (const key of Object.keys(fieldValues)) {
        if (!isEmptyValue(fieldValues[key])) setOwn(object, key, deepToRaw(fieldValues[key]));
      }
    }
    if (!isRecord(overridePatch)) continue;
    const override = isRecord(object.Override) ? object.Override : {};
    for (const key of Object.keys(overridePatch)) {
      if (overridePatch[key] === null) delete override[key];
      else setOwn(override, key, deepToRaw(overridePatch[key]));
    }
    if (Object.keys(override).length > 0) object.Override = override;
    else delete object.Override;
  }
}
