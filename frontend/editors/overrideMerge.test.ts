import { describe, expect, it } from 'vitest';
import { batchApplyPatch, objectOverrideMerge } from './overrideMerge';

describe('objectOverrideMerge', () => {
  it.each<[string, unknown, unknown, object]>([
    ['stores a copy without null entries', { Old: 1 }, { A: 1, B: null }, { Override: { A: 1 } }],
    ['deletes the key when nothing remains', { Old: 1 }, { B: null }, {}],
    ['deletes the key for a value that is no object', { Old: 1 }, null, {}],
    ['deletes the key for a list', { Old: 1 }, [1], {}],
  ])('%s', (_, held, override, expected) => {
    const target: Record<string, unknown> = { Override: held };
    objectOverrideMerge(target, override);
    expect(target).toEqual(expected);
  });

  it('stores an independent copy under the given key, "__proto__" kept as own data', () => {
    const override = JSON.parse('{"__proto__":{"x":1},"List":[1]}');
    const target: Record<string, unknown> = {};
    objectOverrideMerge(target, override, 'CharacterOverride');
    override.List.push(2);
    expect(JSON.stringify(target)).toBe('{"CharacterOverride":{"__proto__":{"x":1},"List":[1]}}');
  });

  it.each<[unknown, unknown, string]>([
    [null, 'Override', 'object参数必须是一个对象'],
    [[], 'Override', 'object参数必须是一个对象'],
    [{}, '  ', 'key参数必须是一个非空字符串'],
    [{}, 3, 'key参数必须是一个非空字符串'],
  ])('refuses target %j with key %j', (target, key, message) => {
    expect(() => objectOverrideMerge(target, {}, key)).toThrow(message);
  });
});

describe('batchApplyPatch', () => {
  it('assigns only non-empty field values and patches the override; null entries delete', () => {
    const spawns: Record<string, unknown>[] = [
      { Num: 1, Override: { X: 1 } },
      { Num: 2, Override: { X: 1, Y: 2 } },
      { Num: 3, Override: 'broken' },
    ];
    batchApplyPatch([...spawns, 'not an object'], { X: null }, { Num: '', Line: 2, Zombie: null });
    expect(spawns).toEqual([{ Num: 1, Line: 2 }, { Num: 2, Line: 2, Override: { Y: 2 } }, { Num: 3, Line: 2 }]);
  });

  it('gives every record its own copies of the patch', () => {
    const spawns: Record<string, unknown>[] = [{}, {}];
    const patch = { Immune: ['Fire'] };
    const fields = { Pos: [1, 2] };
    batchApplyPatch(spawns, patch, fields);
    (spawns[0].Override as { Immune: string[] }).Immune.push('Ice');
    (spawns[0].Pos as number[]).push(3);
    expect(spawns[1]).toEqual({ Pos: [1, 2], Override: { Immune: ['Fire'] } });
    expect([patch, fields]).toEqual([{ Immune: ['Fire'] }, { Pos: [1, 2] }]);
  });

  it('refuses what is not a list', () => {
    expect(() => batchApplyPatch({}, null, null)).toThrow('objects参数必须是一个数组');
  });
});
