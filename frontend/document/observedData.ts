// The document is plain JSON data. Vue wraps each of its objects in a reactive proxy; under that
// proxy sits one of ours, so Vue's writes (which end in Reflect.set / deleteProperty on the
// object it wraps) reach our traps whatever page, dialog or composable makes them: one place
// sees every write, at O(1) cost, with nothing to subscribe per page. Our proxies are made
// lazily on read and kept per plain object, so identities stay stable for Vue and for callers.
// The plain data never holds a proxy, Vue's or ours: copies and saves read it directly.

import { toRaw } from 'vue';
import { isPlainContainer } from '../common/plainContainer';
import { hasOwn } from './plainData';

/** Each of our proxies, mapped to the plain object under it. */
const plainUnder = new WeakMap<object, object>();

/** The plain data under Vue's proxy and ours (the value itself when it is neither). */
export function plainOf<T>(value: T): T {
  if (typeof value !== 'object' || value === null) return value;
  const raw = toRaw(value) as object;
  return (plainUnder.get(raw) ?? raw) as T;
}

/** Fresh containers made only of values taken from the plain data, which holds no proxy. */
const madeOfPlain = new WeakSet<object>();

/**
 * Marks a fresh list or record made only of values taken from the plain data (a list of its
 * own records less one, say): written into the document, it is taken as it is, without the
 * walk through every record that looks for proxies inside a fresh value.
 */
export function madeOfPlainData<T extends object>(value: T): T {
  madeOfPlain.add(value);
  return value;
}

/**
 * The value as the plain data may hold it: proxies replaced by their plain objects, also inside
 * a fresh object or list that holds some (a list built from reactive entries, for example).
 * Only fresh containers are walked: a proxy's plain object never holds one.
 */
export function storable<T>(value: T): T {
  if (typeof value !== 'object' || value === null) return value;
  const raw = toRaw(value) as object;
  const plain = plainUnder.get(raw);
  if (plain) return plain as T;
  if (!isPlainContainer(raw) || madeOfPlain.has(raw)) return raw as T;
  // JSON data holds no cycles; a value that does fails here, before it is written.
  const container = raw as Record<string, unknown>;
  for (const key of Array.isArray(raw) ? raw.keys() : Object.keys(raw)) {
    const item = container[key];
    if (typeof item !== 'object' || item === null) continue;
    const stored = storable(item);
    if (stored !== item) container[key] = stored;
  }
  return raw as T;
}

export interface WriteObserver {
  /** Our proxy of a plain object or list (the value itself for anything else). */
  observe<T>(value: T): T;
}

/** A layer of proxies that calls `onWrite` after each write or removal through it, at any depth. */
export function observeWrites(onWrite: () => void): WriteObserver {
  const proxies = new WeakMap<object, object>();

  function observe<T>(value: T): T {
    if (typeof value !== 'object' || value === null) return value;
    return (proxies.get(value) ?? firstProxy(value)) as T;
  }

  function firstProxy(value: object): object {
    // Frozen data is never written, and a proxy must return a frozen object's own members as they are.
    if (!isPlainContainer(value) || !Object.isExtensible(value)) return value;
    const proxy = new Proxy(value, handler);
    proxies.set(value, proxy);
    plainUnder.set(proxy, value);
    return proxy;
  }

  const handler: ProxyHandler<object> = {
    // Vue reads through here at every access of the document: kept to the fewest steps.
    get(target, key) {
      const value = (target as Record<PropertyKey, unknown>)[key];
      if (typeof value !== 'object' || value === null) return value;
      return proxies.get(value) ?? firstProxy(value);
    },
    set(target, key, value) {
      const stored = storable(value);
      // A value written over itself (a field left unchanged) is no change, as Vue sees it too.
      if (hasOwn(target, key) && Object.is((target as Record<PropertyKey, unknown>)[key], stored)) return true;
      // The receiver (Vue's proxy) is left out: the write goes to the plain object itself.
      const done = Reflect.set(target, key, stored);
      if (done) onWrite();
      return done;
    },
    deleteProperty(target, key) {
      const held = hasOwn(target, key);
      const done = Reflect.deleteProperty(target, key);
      if (held && done) onWrite();
      return done;
    },
    defineProperty(target, key, descriptor) {
      const stored = 'value' in descriptor ? { ...descriptor, value: storable(descriptor.value) } : descriptor;
      const done = Reflect.defineProperty(target, key, stored);
      if (done) onWrite();
      return done;
    },
  };

  return { observe };
}
