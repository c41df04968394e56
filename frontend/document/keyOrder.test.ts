import { afterEach, describe, expect, it, vi } from 'vitest';
import { keyRankOf, orderKeysInPlace } from './keyOrder';

const keysDeep = (value: unknown): unknown =>
  Array.isArray(value)
    ? value.map(keysDeep)
    : value && typeof value === 'object'
      ? Object.entries(value).map(([key, item]) => [key, keysDeep(item)])
      : value;

describe('orderKeysInPlace', () => {
  const document = { b: 1, Wave: [{ z: 1, LevelName: 2, A: 3 }], LevelName: 'x', a: { c: 1, B: 2, LevelName: 3 } };

  it.each<[string, unknown[], unknown]>([
    ['empty order: code units, uppercase first', [], [
      ['LevelName', 'x'], ['Wave', [[['A', 3], ['LevelName', 2], ['z', 1]]]], ['a', [['B', 2], ['LevelName', 3], ['c', 1]]], ['b', 1],
    ]],
    ['flat order: named keys first', ['b', 'LevelName'], [
      ['b', 1], ['LevelName', 'x'], ['Wave', [[['LevelName', 2], ['A', 3], ['z', 1]]]], ['a', [['LevelName', 3], ['B', 2], ['c', 1]]],
    ]],
    ['nested order: same list at every depth, repeats ignored', ['z', 'a', 'c', 'z', 5], [
      ['a', [['c', 1], ['B', 2], ['LevelName', 3]]], ['LevelName', 'x'], ['Wave', [[['z', 1], ['A', 3], ['LevelName', 2]]]], ['b', 1],
    ]],
  ])('%s', (_, order, expected) => {
    const copy = structuredClone(document);
    orderKeysInPlace(copy, keyRankOf(order));
    expect(keysDeep(copy)).toEqual(expected);
    expect(copy).toEqual(document);
  });

  it('keeps "__proto__" as an own key and the root object itself', () => {
    const root = JSON.parse('{"b":1,"__proto__":{"x":1},"a":2}');
    orderKeysInPlace(root, keyRankOf(['a']));
    expect(Object.keys(root)).toEqual(['a', '__proto__', 'b']);
    expect(Object.getPrototypeOf(root)).toBe(Object.prototype);
    expect(JSON.stringify(root)).toBe('{"a":2,"__proto__":{"x":1},"b":1}');
  });
});

describe('sortKeysHook', () => {
  afterEach(() => vi.resetModules());

  it('reads the order once the templates hold one and keeps it', async () => {
    const { sortKeysHook } = await import('./documentHooks');
    const { useTestResources, testTemplates } = await import('../testing/fixtureResources');
    useTestResources(undefined, testTemplates(['b']));
    const first = { a: 1, b: 2 };
    await sortKeysHook(first, false);
    expect(Object.keys(first)).toEqual(['b', 'a']);
    useTestResources(undefined, testTemplates(['a']));
    const second = { b: 1, a: 2 };
    await sortKeysHook(second, false);
    expect(Object.keys(second)).toEqual(['b', 'a']);
  });

  it('warns and leaves the order when the templates cannot be read', async () => {
    const { sortKeysHook } = await import('./documentHooks');
    const { useTestResources } = await import('../testing/fixtureResources');
    useTestResources(null);
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    vi.spyOn(console, 'error').mockImplementation(() => {});
    vi.spyOn(console, 'log').mockImplementation(() => {});
    const document = { b: 1, a: 2 };
    await sortKeysHook(document, false);
    expect(Object.keys(document)).toEqual(['b', 'a']);
    expect(warn).toHaveBeenCalledWith('加载属性顺序失败:', 'host bridge unavailable');
  });
});
