import { isRef } from 'vue';
import { hasPlainPrototype } from '../common/plainContainer';
import { plainOf } from './observedData';
import { setOwn } from './plainData';

/**
 * A plain copy of reactive state: refs are unwrapped, proxies replaced by their plain objects,
 * and lists, Maps, Sets and plain objects copied all the way down. Anything else is kept as it
 * is. For plain JSON data the result is an independent deep copy.
 */
export function deepToRaw<T>(value: T): T {
  return copy(value) as T;
}

function copy(value: unknown): unknown {
  if (typeof value !== 'object' || value === null) return value;
  // `plainOf` gives the object itself for anything that is not a proxy.
  const raw: object = plainOf(value);
  if (Array.isArray(raw)) {
    const list = new Array<unknown>(raw.length);
    for (let i = 0; i < raw.length; i++) list[i] = copy(raw[i]);
    return list;
  }
  if (hasPlainPrototype(raw)) {
    const result: Record<string, unknown> = {};
    // for…in sees own keys only here: the prototype is Object.prototype or null.
    for (const key in raw) setOwn(result, key, copy(raw[key]));
    return result;
  }
  if (isRef(raw)) return copy(raw.value);
  if (raw instanceof Map) {
    const map = new Map();
    for (const [key, item] of raw) map.set(copy(key), copy(item));
    return map;
  }
  if (raw instanceof Set) {
    const set = new Set();
    for (const item of raw) set.add(copy(item));
    return set;
  }
  return raw;
}
