/**
 * A record made as JSON.parse or an object literal makes one: its prototype is Object's or none,
 * so for…in sees its own keys only. Lists, Maps, dates and the like are not.
 */
export function hasPlainPrototype(value: object): value is Record<string, unknown> {
  const prototype = Object.getPrototypeOf(value);
  return prototype === Object.prototype || prototype === null;
}

/**
 * A list, or a record whose prototype is Object's or none, that has no `toJSON` of its own: JSON
 * data, written member by member as JSON.stringify writes it. Maps, dates and the like are not.
 */
export function isPlainContainer(value: unknown): value is object {
  if (typeof value !== 'object' || value === null) return false;
  // The prototypes themselves are met only where "__proto__" is read without an own member.
  if (value === Object.prototype || value === Array.prototype) return false;
  if (typeof (value as { toJSON?: unknown }).toJSON === 'function') return false;
  return Array.isArray(value) || hasPlainPrototype(value);
}
