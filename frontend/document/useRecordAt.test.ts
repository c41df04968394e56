import { describe, expect, it } from 'vitest';
import { reactive } from 'vue';
import { useRecordAt } from './useRecordAt';

describe('useRecordAt', () => {
  it.each([
    ['a record', { R: { a: 1 } }, { a: 1 }],
    ['absent', {}, null],
    ['null', { R: null }, null],
    ['a list', { R: [1] }, null],
    ['a number', { R: 3 }, null],
    ['no holder', null, null],
  ])('%s gives %j', (_case, holder, expected) => {
    expect(useRecordAt(holder, 'R').value).toEqual(expected);
  });

  it('follows the holder and hands out the record itself', () => {
    const level = reactive<Record<string, unknown>>({});
    const record = useRecordAt(level, 'R');
    expect(record.value).toBeNull();
    level.R = { a: 1 };
    expect(record.value).toBe(level.R);
  });
});
