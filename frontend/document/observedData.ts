// The document is plain JSON data. Vue wraps each of its objects in a reactive proxy; under that
// proxy sits one of ours, so Vue's writes (which end in Reflect.set / deleteProperty on the
// object it wraps) reach our traps whatever page, dialog or composable makes them: one place
// sees every write, at O(1) cost, with nothing to subscribe per page. Our proxies are made
// lazily on read and kept per plain object, so identities stay stable for Vue and for callers.
// The plain data never holds a proxy, Vue's or ours: copies and saves read it directly.

import { toRaw } from 'vue';

/** Each of our proxies, mapped to the plain object under it. */
const plainUnder = new WeakMap<object, object>();

/** The plain data under Vue's proxy and ours (the value itself when it is neither). */
export function plainOf<T>(value: T): T {
  if (typeof value !== 'object' || value === null) return value;
  const raw = toRaw(value) as object;
  return (plainUnder.get(raw) ?? raw) as T;
}

/** Objects and lists that are JSON data, and so ours to observe; Maps, Dates and the like are not. */
function isJsonContainer(value: object): boolean {
  if (Array.isArray(value)) return true;
  const prototype = Object.getPrototypeOf(value);
  return prototype === Object.prototype || prototype === null;
}

/**
 * The value as the plain data may hold it: proxies replaced by their plain objects, also inside
 * a fresh object or list that holds some (a list built from reactive entries, for example).
 * Only fresh containers are walked: a proxy's plain object never holds one.
 */
export function storable<T>(value: T): T {
  return unwrapped(value, undefined) as T;
}

function unwrapped(value: unknown, seen: Set<object> | undefined): unknown {
  if (typeof value !== 'object' || value === null) return value;
  const raw = toRaw(value) as object;
  const plain = plainUnder.get(raw);
  if (plain) return plain;
  if (!isJsonContainer(raw) || seen?.has(raw)) return raw;
  const walked = seen ?? new Set<object>();
  walked.add(raw);
  const container = raw as Record<string, unknown>;
  // for…in sees own keys and list indexes only here: the prototype is Object's, Array's or null.
  for (const key in container) {
    const item = container[key];
    const stored = unwrapped(item, walked);
    if (stored !== item) container[key] = stored;
  }
  return raw;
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
    const known = proxies.get(value);
    if (known) return known as T;
    // Frozen data is never written, and a proxy must return a frozen object's own members as they are.
    if (!isJsonContainer(value) || !Object.isExtensible(value)) return value;
    const proxy = new Proxy(value, handler);
    proxies.set(value, proxy);
    plainUnder.set(proxy, value);
    return proxy as T;
  }

  const handler: ProxyHandler<object> = {
    get(target, key) {
      return observe(Reflect.get(target, key));
    },
    set(target, key, value) {
      // The receiver (Vue's proxy) is left out: the write goes to the plain object itself.
      const done = Reflect.set(target, key, storable(value));
      onWrite();
      return done;
    },
    deleteProperty(target, key) {
      const held = Object.prototype.hasOwnProperty.call(target, key);
      const done = Reflect.deleteProperty(target, key);
      if (held) onWrite();
      return done;
    },
    defineProperty(target, key, descriptor) {
      const stored = 'value' in descriptor ? { ...descriptor, value: storable(descriptor.value) } : descriptor;
      const done = Reflect.defineProperty(target, key, stored);
      onWrite();
      return done;
    },
  };

  return { observe };
}
