import { hasOwn } from '../document/plainData';

/** The object's own value under the key; a key such as "constructor" never reads the prototype. */
export function ownValue(object: object | null | undefined, key: string): unknown {
  return object && hasOwn(object, key) ? (object as Record<string, unknown>)[key] : undefined;
}
