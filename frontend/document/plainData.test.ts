import { describe, expect, it } from 'vitest';
import { hasEntries, hasOverride } from './plainData';

describe('hasEntries', () => {
  it.each([
    [{ a: 1 }, true],
    [[0], true],
    [{}, false],
    [[], false],
    [null, false],
    [undefined, false],
    ['text', false],
    [3, false],
  ])('%j holds entries: %s', (value, expected) => expect(hasEntries(value)).toBe(expected));
});

describe('hasOverride', () => {
  it.each([
    [{ Override: { Hp: 1 } }, true],
    [{ Override: {} }, false],
    [{ Override: [1] }, false],
    [{ Override: null }, false],
    [{ Override: 'x' }, false],
    [{}, false],
  ])('%j has an override: %s', (record, expected) => expect(hasOverride(record)).toBe(expected));
});
