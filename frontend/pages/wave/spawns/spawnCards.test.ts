import { describe, expect, it } from 'vitest';
import { isEditablePoolEntry, shownLine, spawnCard } from './spawnCards';

describe('spawn cards', () => {
  it.each([
    [-1, -1],
    [undefined, -1],
    [1, 1],
    [5, 5],
    [0, 1],
    [-3, 1],
    [6, 5],
    [99, 5],
  ])('a spawn of row %s is drawn on row %s of five', (line, shown) => {
    expect(shownLine(line, 5)).toBe(shown);
  });

  it.each([
    [{ Zombie: 'ZombieNormal', Num: 2, Line: 0 }, { kind: 'spawn', line: 1, outside: true }],
    [{ Zombie: 'ZombieNormal', Num: 2, Line: 99 }, { kind: 'spawn', line: 5, outside: true }],
    [{ Zombie: 'ZombieNormal', Num: 2, Line: 3 }, { kind: 'spawn', line: 3, outside: false }],
    [{ Zombie: 'ZombieNormal', Num: 2 }, { kind: 'spawn', line: -1, outside: false }],
    [{ Zombie: 'ZombieNormal', Num: 2, Line: -1 }, { kind: 'spawn', line: -1, outside: false }],
  ])('%j is drawn as %j', (entry, card) => {
    expect(spawnCard(entry, 4, 5)).toMatchObject({ ...card, index: 4, spawn: entry });
  });

  it.each([
    [{ Zombie: null }, '{"Zombie":null}'],
    [{ Zombie: 'ZombieNormal' }, '{"Zombie":"ZombieNormal"}'],
    [{ Zombie: 'ZombieNormal', Num: '2', Line: 1 }, '{"Zombie":"ZombieNormal","Num":"2","Line":1}'],
    [{ Zombie: 'ZombieNormal', Num: 2, Line: '1' }, '{"Zombie":"ZombieNormal","Num":2,"Line":"1"}'],
    [{ Zombie: 'ZombieNormal', Num: 2, Override: [] }, '{"Zombie":"ZombieNormal","Num":2,"Override":[]}'],
    [7, '7'],
    [null, 'null'],
    ['ZombieNormal', '"ZombieNormal"'],
  ])('%j is an entry of another shape, shown as the file holds it', (entry, text) => {
    expect(spawnCard(entry, 0, 5)).toEqual({ kind: 'unknown', index: 0, text: `无法编辑的数据，保存时原样保留：${text}` });
  });

  it.each([
    ['ZombieNormal', true],
    ['', true],
    [{ Zombie: 'ZombieNormal' }, false],
    [3, false],
    [null, false],
  ])('the pool entry %j can be shown as a zombie: %s', (entry, editable) => {
    expect(isEditablePoolEntry(entry)).toBe(editable);
  });
});
