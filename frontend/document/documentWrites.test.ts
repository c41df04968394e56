import { beforeEach, describe, expect, it, vi } from 'vitest';
import { computed, isProxy, reactive, toRaw } from 'vue';
import { ContextManager } from './ContextManager';
import { fillingDefaults } from './defaultsFill';
import { documentRevision } from './documentRevision';
import { plainOf } from './observedData';
import { setOwn } from './plainData';
import { copyForSave } from './saveCopy';
import type { LevelDocument } from './types';

type Level = Record<string, unknown> & LevelDocument;
type Edit = (level: Level) => unknown;

let store: ContextManager;
beforeEach(() => {
  vi.spyOn(console, 'log').mockImplementation(() => {});
  store = new ContextManager();
  store.context.data = {
    LevelName: 'a',
    SunManager: { Begin: 1, Deep: { List: [3, 1, 2] } },
    Waves: [[{ Id: 'x' }, { Id: 'y' }], [{ Id: 'z' }]],
  } as Level;
  store.resetChanges();
});

const level = () => store.context.data as Level;
const sun = (data: Level) => data.SunManager as { Begin?: number; Deep: { List: number[] } };
const waves = (data: Level) => data.Waves as { Id: string }[][];

/** Fails when a proxy, Vue's or ours, sits anywhere in the plain data. */
function expectNoProxy(value: unknown, path = '$'): void {
  if (typeof value !== 'object' || value === null) return;
  expect(isProxy(value) || plainOf(value) !== value, path).toBe(false);
  for (const [key, item] of Object.entries(value)) expectNoProxy(item, `${path}.${key}`);
}

describe('writes into the document', () => {
  it.each<[string, Edit, unknown]>([
    ['a top-level value', (data) => (data.LevelName = 'b'), { LevelName: 'b' }],
    ['a value at depth', (data) => (sun(data).Deep.List[1] = 9), { SunManager: { Begin: 1, Deep: { List: [3, 9, 2] } } }],
    ['a removed member', (data) => delete sun(data).Begin, { SunManager: { Deep: { List: [3, 1, 2] } } }],
    ['push', (data) => sun(data).Deep.List.push(4), { SunManager: { Begin: 1, Deep: { List: [3, 1, 2, 4] } } }],
    ['splice', (data) => sun(data).Deep.List.splice(0, 1), { SunManager: { Begin: 1, Deep: { List: [1, 2] } } }],
    ['sort', (data) => sun(data).Deep.List.sort(), { SunManager: { Begin: 1, Deep: { List: [1, 2, 3] } } }],
    [
      'an entry moved from one list to another',
      (data) => waves(data)[1].push(...waves(data)[0].splice(0, 1)),
      { Waves: [[{ Id: 'y' }], [{ Id: 'z' }, { Id: 'x' }]] },
    ],
    [
      'a fresh value holding reactive entries',
      (data) => (data.Copy = { Waves: waves(data).map((wave) => wave[0]), Form: reactive({ A: [reactive({ B: 1 })] }) }),
      { Copy: { Waves: [{ Id: 'x' }, { Id: 'z' }], Form: { A: [{ B: 1 }] } } },
    ],
    ['a list rebuilt from its own entries', (data) => (data.Waves = waves(data).concat([waves(data)[0]])), {
      Waves: [[{ Id: 'x' }, { Id: 'y' }], [{ Id: 'z' }], [{ Id: 'x' }, { Id: 'y' }]],
    }],
  ])('%s marks the document, raises its revision and leaves only plain data', (_, edit, expected) => {
    const revision = documentRevision();
    edit(level());
    expect(store.context.hasChanges).toBe(true);
    expect(documentRevision()).toBeGreaterThan(revision);
    const plain = plainOf(store.context.data);
    expect(plain).toMatchObject(expected as object);
    expectNoProxy(plain);
    expect(() => structuredClone(copyForSave(store.context.data, new Map()))).not.toThrow();
  });

  it.each<[string, Edit]>([
    ['a value written over itself', (data) => (data.LevelName = 'a')],
    ['a list written over itself', (data) => (data.Waves = data.Waves)],
    ['an absent member removed', (data) => delete data.Absent],
  ])('%s is no change', (_, edit) => {
    const revision = documentRevision();
    edit(level());
    expect(store.context.hasChanges).toBe(false);
    expect(documentRevision()).toBe(revision);
  });

  it('takes a key named "__proto__" as an own member', () => {
    setOwn(level(), '__proto__', reactive({ A: 1 }));
    expect(store.context.hasChanges).toBe(true);
    const plain = plainOf(store.context.data) as Level;
    expect(Object.keys(plain)).toContain('__proto__');
    expect(Object.getPrototypeOf(plain)).toBe(Object.prototype);
    expectNoProxy(plain);
  });

  it('keeps one identity per entry, so a moved entry is the same object to Vue and to callers', () => {
    const entry = waves(level())[0][0];
    waves(level())[1].push(...waves(level())[0].splice(0, 1));
    expect(waves(level())[1][1]).toBe(entry);
    expect(toRaw(waves(level())[1][1])).toBe(toRaw(entry));
    expect(plainOf(entry)).toBe(plainOf(waves(store.context.data)[1])[1]);
  });

  it.each<[string, (edit: () => void) => void]>([
    ['while the store is loading', (edit) => {
      store.setLoading(true);
      edit();
      store.setLoading(false);
    }],
    ['during a defaults fill', (edit) => fillingDefaults(edit)],
  ])('does not mark the document %s, yet raises the revision', (_, around) => {
    const revision = documentRevision();
    around(() => {
      sun(level()).Deep.List.push(5);
      level().LevelName = 'c';
    });
    expect(store.context.hasChanges).toBe(false);
    expect(documentRevision()).toBeGreaterThan(revision);
  });

  it('raises the revision when the document is replaced, and keeps the replacement plain', () => {
    const revision = documentRevision();
    const old = waves(level());
    store.context.data = { Waves: [old[1]], Copy: reactive({ Kept: old[0] }) } as Level;
    expect(documentRevision()).toBe(revision + 1);
    expectNoProxy(plainOf(store.context.data));
    waves(level())[0].push({ Id: 'w' });
    expect(store.context.hasChanges).toBe(true);
  });

  it('gives a revision that a computed value follows', () => {
    const seen = computed(() => documentRevision());
    const before = seen.value;
    sun(level()).Deep.List.push(6);
    expect(seen.value).toBeGreaterThan(before);
  });

  it('marks again once the mark was cleared, also inside values added meanwhile', () => {
    level().Added = { Deep: { A: 1 } };
    store.resetChanges();
    (level().Added as { Deep: { A: number } }).Deep.A = 2;
    expect(store.context.hasChanges).toBe(true);
  });

});
