// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { insertCopyAfter } from './listCopies';

describe('insertCopyAfter', () => {
  it('inserts an independent copy right after the element', () => {
    const list: unknown[] = [{ a: [1] }, { b: 2 }];
    insertCopyAfter(list, 0);
    expect(list).toEqual([{ a: [1] }, { a: [1] }, { b: 2 }]);
    expect(list[1]).not.toBe(list[0]);
    (list[1] as { a: number[] }).a.push(2);
    expect(list[0]).toEqual({ a: [1] });
  });
});
