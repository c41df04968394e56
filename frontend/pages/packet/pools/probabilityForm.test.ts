import { describe, expect, it } from 'vitest';
import {
  chooseKind,
  chooseShareMode,
  clampMaximum,
  fitMaximum,
  fitTarget,
  inheritableNames,
  isValidProbabilityForm,
  probabilityCardOf,
  probabilityFormOf,
  type ProbabilityForm,
} from './probabilityForm';

describe('clampMaximum', () => {
  it.each([
    [130, 100],
    [-5, 0],
    ['50', 100],
    [undefined, 100],
    [Number.NaN, 100],
    [42.9, 42],
    [Infinity, 100],
  ])('%s counts as %s', (max, expected) => expect(clampMaximum(max)).toBe(expected));
});

describe('inheritableNames', () => {
  it('lists every other name once, in pool order', () => {
    const pool = [{ Name: 'B' }, { Name: 'A' }, { Name: '' }, { Name: 'B' }, 'x', { Name: 'C' }, { Name: 3 }];
    expect(inheritableNames(pool, 'A')).toEqual(['B', 'C']);
  });
});

describe('probabilityFormOf', () => {
  it.each([
    ['nothing', undefined, { Name: '', Probability: -1, kind: 'card', mode: 'equal', lastFixed: 1, lastTarget: '' }],
    ['an empty entry', {}, { Name: '', Probability: -1, mode: 'equal' }],
    ['a share', { Name: 'A', Probability: -1 }, { Name: 'A', kind: 'card', mode: 'equal', lastName: { card: 'A', tag: '' } }],
    ['a tag', { Name: '#t', Probability: 20 }, { kind: 'tag', mode: 'fixed', Probability: 20, lastFixed: 20, lastName: { card: '', tag: '#t' } }],
    ['a fixed value beyond the maximum', { Name: 'A', Probability: 70.6 }, { mode: 'fixed', Probability: 50, lastFixed: 50 }],
    ['a target', { Name: 'A', Probability: ' B ' }, { mode: 'inherit', Probability: 'B', lastTarget: 'B' }],
    ['a blank target', { Name: 'A', Probability: '  ' }, { mode: 'equal', Probability: -1 }],
    ['no probability', { Name: 'A' }, { mode: 'equal', Probability: -1 }],
    ['an override', { Name: 'A', Probability: 5, Override: { Hp: 2 } }, { Override: { Hp: 2 } }],
  ])('%s', (_name, entry, expected) => expect(probabilityFormOf(entry, 50)).toMatchObject(expected));
});

const form = (changes: Partial<ProbabilityForm>): ProbabilityForm => ({ ...probabilityFormOf({}, 100), Name: 'A', ...changes });

describe('isValidProbabilityForm', () => {
  it.each([
    ['a share', form({}), true],
    ['no name', form({ Name: '' }), false],
    ['a fixed value', form({ mode: 'fixed', Probability: 40 }), true],
    ['fixed 0', form({ mode: 'fixed', Probability: 0 }), true],
    ['fixed beyond the maximum', form({ mode: 'fixed', Probability: 60 }), false],
    ['a fraction', form({ mode: 'fixed', Probability: 4.5 }), false],
    ['a target', form({ mode: 'inherit', Probability: 'B' }), true],
    ['an empty target', form({ mode: 'inherit', Probability: '' }), false],
    ['its own name', form({ mode: 'inherit', Probability: 'A' }), false],
    ['a target not in the pool', form({ mode: 'inherit', Probability: 'Z' }), false],
  ])('%s', (_name, value, expected) => expect(isValidProbabilityForm(value, 50, ['B', 'A'])).toBe(expected));
});

describe('switching modes and kinds', () => {
  it('brings back the earlier fixed value after a share', () => {
    const value = form({ mode: 'fixed', Probability: 30 });
    chooseShareMode(value, 'equal', 100, []);
    expect(value.Probability).toBe(-1);
    chooseShareMode(value, 'fixed', 100, []);
    expect(value.Probability).toBe(30);
  });

  it.each([
    ['the remembered target while it is inheritable', 'C', ['B', 'C'], 'C'],
    ['the first name otherwise', 'Z', ['B', 'C'], 'B'],
    ['the empty text without names', 'Z', [], ''],
  ])('inheriting takes %s', (_name, lastTarget, names, expected) => {
    const value = form({ lastTarget });
    chooseShareMode(value, 'inherit', 100, names);
    expect([value.Probability, value.lastTarget]).toEqual([expected, expected]);
  });

  it.each([
    ['the remembered value', 30, 100, 30],
    ['1 when the remembered value is too big', 30, 20, 1],
    ['0 when nothing is allowed', 30, 0, 0],
  ])('a fixed value takes %s', (_name, lastFixed, max, expected) => {
    const value = form({ lastFixed });
    chooseShareMode(value, 'fixed', max, []);
    expect([value.Probability, value.lastFixed]).toEqual([expected, expected]);
  });

  it('remembers the target when leaving inheritance', () => {
    const value = form({ mode: 'inherit', Probability: 'C' });
    chooseShareMode(value, 'equal', 100, ['B', 'C']);
    chooseShareMode(value, 'inherit', 100, ['B', 'C']);
    expect(value.Probability).toBe('C');
  });

  it('brings back the earlier name of each kind', () => {
    const value = form({ Name: 'A' });
    chooseKind(value, 'tag');
    expect(value.Name).toBe('');
    value.Name = '#t';
    chooseKind(value, 'card');
    expect(value.Name).toBe('A');
    chooseKind(value, 'tag');
    expect(value.Name).toBe('#t');
  });

  it('pulls a fixed value down to a lower maximum', () => {
    const value = form({ mode: 'fixed', Probability: 60, lastFixed: 70 });
    fitMaximum(value, 40);
    expect([value.Probability, value.lastFixed]).toEqual([40, 40]);
  });

  it.each([
    ['an empty target', '', ['B'], 'B'],
    ['its own name', 'A', ['B'], 'B'],
    ['a target that left', 'Z', [], ''],
    ['a good target', 'C', ['B', 'C'], 'C'],
  ])('fitTarget replaces %s', (_name, target, names, expected) => {
    const value = form({ mode: 'inherit', Probability: target });
    fitTarget(value, names);
    expect(value.Probability).toBe(expected);
  });
});

describe('probabilityCardOf', () => {
  it.each([
    ['no override', form({ Probability: -1 }), { Name: 'A', Probability: -1 }],
    ['a cleaned override', form({ Override: { Hp: 2, X: null } }), { Name: 'A', Probability: -1, Override: { Hp: 2 } }],
    ['an override of nulls', form({ Override: { X: null } }), { Name: 'A', Probability: -1 }],
  ])('%s', (_name, value, expected) => expect(probabilityCardOf(value)).toEqual(expected));
});
