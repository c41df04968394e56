import { describe, expect, it } from 'vitest';
import { hasEntries } from './plainData';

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
