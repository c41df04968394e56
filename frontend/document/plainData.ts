// Helpers for plain JSON data read from files. Keys come from the user's files, so a key such
// as "__proto__" must land as an own property and never reach an object's prototype.

export type PlainObject = Record<string, unknown>;

/** A record: a non-null object that is not a list, whatever its prototype. */
export function isRecord(value: unknown): value is PlainObject {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** A record or list holding at least one entry. */
export function hasEntries(value: unknown): boolean {
  return typeof value === 'object' && value !== null && Object.keys(value).length > 0;
}

/** Whether a record's `Override` is a record holding at least one entry. */
export function hasOverride(record: PlainObject): boolean {
  return isRecord(record.Override) && hasEntries(record.Override);
}

export function hasOwn(object: object, key: PropertyKey): boolean {
  return Object.prototype.hasOwnProperty.call(object, key);
}

/** Sets an own, enumerable data property, also for the key "__proto__". */
export function setOwn(object: PlainObject, key: string, value: unknown): void {
  if (key === '__proto__') {
    Object.defineProperty(object, key, { value, writable: true, enumerable: true, configurable: true });
  } else {
    object[key] = value;
  }
}

/** A shallow copy that keeps every own enumerable key, "__proto__" included. */
export function copyOwn(object: PlainObject): PlainObject {
  const copy: PlainObject = {};
  for (const key of Object.keys(object)) setOwn(copy, key, object[key]);
  return copy;
}

/** The record under the key, if the holder is a record and holds one there. */
export function objectAt(holder: unknown, key: string): PlainObject | undefined {
  return isRecord(holder) && isRecord(holder[key]) ? holder[key] : undefined;
}

/** The list under the key, if the holder is a record and holds one there. */
export function listAt(holder: unknown, key: string): unknown[] | undefined {
  return isRecord(holder) && Array.isArray(holder[key]) ? holder[key] : undefined;
}
