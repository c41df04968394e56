import { describe, expect, it } from 'vitest';
import { stringifyInSlices } from './jsonInSlices';

const many = <T>(count: number, make: (at: number) => T): T[] => Array.from({ length: count }, (_, at) => make(at));
const records = (count: number) => many(count, (at) => ({ GridPos: [(at % 9) + 1, (at % 5) + 1], Name: at % 2 ? 'Sunbloom' : '中文\u{1F600}' }));

const withOwnProto = () => {
  const record: Record<string, unknown> = JSON.parse('{"__proto__": {"a": 1}, "b": 2}');
  record.list = records(3000);
  return record;
};

const sparse = () => {
  const list: unknown[] = records(2500);
  list[4000] = 'past a hole';
  return list;
};

const nullPrototype = () => Object.assign(Object.create(null) as object, { list: records(2500), 'key "quoted"\n': 1 });

describe('stringifyInSlices', () => {
  it.each([
    ['a small record', { a: 1, b: [true, null, 'x'] }],
    ['a long list of small records', { PreSpawn: { Packet: records(10000) } }],
    ['long lists inside long lists', { Wave: many(30, (at) => ({ Spawn: records(1500 + at), Dynamic: { Point: at } })) }],
    ['a large record holding values JSON has no form for', { gone: undefined, fn: () => 1, list: [undefined, () => 1, Symbol('s'), records(3000)], ok: 1 }],
    ['numbers JSON writes its own way', { list: [...records(2500), -0, NaN, Infinity, 1e21, 0.1 + 0.2], date: new Date(0) }],
    ['an own "__proto__" key', withOwnProto()],
    ['a list with holes', { list: sparse() }],
    ['a record without a prototype', nullPrototype()],
    ['a lone surrogate and quotes', { list: records(2500), text: 'a\uD800b"\\' }],
    ['a large list at the top', records(5000)],
  ])('%s: the native text', async (_what, value) => {
    const pieces = await stringifyInSlices(value, 0);
    expect(pieces.join('')).toBe(JSON.stringify(value));
  });

  it('refuses a cycle as JSON.stringify does', async () => {
    const looped: Record<string, unknown> = { list: records(3000) };
    (looped.list as unknown[]).push(looped);
    await expect(stringifyInSlices(looped)).rejects.toThrow(TypeError);
  });
});
