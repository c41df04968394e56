// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { ensureList, ensureRecord, removeAt } from './storedValues';

describe('ensureList and ensureRecord', () => {
  it.each([
    ['absent', {}, [], {}],
    ['null', { v: null }, [], {}],
    ['kept', { v: [1] }, [1], null],
    ['another shape stays', { v: 'x' }, null, null],
  ])('%s', (_case, holder, list, record) => {
    expect(ensureList({ ...holder }, 'v')).toEqual(list);
    expect(ensureRecord({ ...holder }, 'v')).toEqual(record);
  });

  it('leaves a value of another shape in place', () => {
    const holder = { v: 'x' };
    ensureList(holder, 'v');
    ensureRecord(holder, 'v');
    expect(holder).toEqual({ v: 'x' });
  });
});

describe('removeAt', () => {
  it.each([
    [0, ['b', 'c']],
    [2, ['a', 'b']],
    [3, ['a', 'b', 'c']],
    [-1, ['a', 'b', 'c']],
  ])('removing at %i leaves %j', (position, left) => {
    const holder = { v: ['a', 'b', 'c'] };
    removeAt(holder, 'v', position);
    expect(holder.v).toEqual(left);
  });

  it('leaves a value of another shape in place', () => {
    const holder = { v: 'abc' };
    removeAt(holder, 'v', 0);
    expect(holder).toEqual({ v: 'abc' });
  });
});
