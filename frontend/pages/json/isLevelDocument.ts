import { hasOwn, isRecord, type PlainObject } from '../../document/plainData';

/** Whether parsed JSON is a level for the folder tidy: an object whose `Map` is a string. */
export function isLevelDocument(value: unknown): value is PlainObject {
  return isRecord(value) && hasOwn(value, 'Map') && typeof value.Map === 'string';
}
