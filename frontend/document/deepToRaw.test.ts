import { describe, expect, it } from 'vitest';
import { reactive, ref } from 'vue';
import { deepToRaw } from './deepToRaw';

describe('deepToRaw', () => {
  it('unwraps refs and proxies and copies lists, Maps, Sets and plain objects', () => {
    const date = new Date(0);
    const state = reactive({ list: [ref(1), { a: 2 }], map: new Map([['k', { b: 3 }]]), set: new Set([4]), date });
    const copy = deepToRaw(state);
    expect(copy).toEqual({ list: [1, { a: 2 }], map: new Map([['k', { b: 3 }]]), set: new Set([4]), date });
    expect(copy.list).not.toBe(state.list);
    expect(copy.map.get('k')).not.toBe(state.map.get('k'));
    expect(copy.date).toBe(date);
    expect(deepToRaw(ref({ x: [1] }))).toEqual({ x: [1] });
  });

  it('keeps "__proto__" as an own key without touching the prototype', () => {
    const copy = deepToRaw(JSON.parse('{"__proto__":{"polluted":true},"a":1}'));
    expect(Object.keys(copy)).toEqual(['__proto__', 'a']);
    expect(Object.getPrototypeOf(copy)).toBe(Object.prototype);
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
    expect(JSON.stringify(copy)).toBe('{"__proto__":{"polluted":true},"a":1}');
  });
});
