// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { ensureList, ensureRecord } from './storedValues';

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
