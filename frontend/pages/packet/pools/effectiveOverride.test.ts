import { describe, expect, it } from 'vitest';
import { isEffectiveOverride } from './effectiveOverride';

describe('isEffectiveOverride', () => {
  it.each([
    ['nothing', undefined, false],
    ['a list', [{ a: 2 }], false],
    ['an empty object', {}, false],
    ['only a number 1', { Speed: 1 }, false],
    ['only a blank text', { Name: '  ' }, false],
    ['only null', { Hp: null }, false],
    ['a number other than 1', { Speed: 0 }, true],
    ['a text', { Name: 'a' }, true],
    ['false', { Flag: false }, true],
    ['a list value', { List: [] }, true],
    ['one effective among others', { Speed: 1, Hp: 20 }, true],
  ])('%s: %s', (_name, override, expected) => {
    expect(isEffectiveOverride(override)).toBe(expected);
  });
});
