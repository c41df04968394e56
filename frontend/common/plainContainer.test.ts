import { describe, expect, it } from 'vitest';
import { hasPlainPrototype, isPlainContainer } from './plainContainer';

describe('isPlainContainer', () => {
  it.each([
    ['a record', { a: 1 }, true],
    ['a list', [1, 2], true],
    ['a record without a prototype', Object.create(null) as object, true],
    ['a record holding a toJSON text', { toJSON: 'kept as a member' }, true],
    ['a record with its own toJSON', { toJSON: () => 1 }, false],
    ['a list with its own toJSON', Object.assign([1], { toJSON: () => 'x' }), false],
    ['a date', new Date(0), false],
    ['a map', new Map(), false],
    ['Object.prototype itself', Object.prototype, false],
    ['Array.prototype itself', Array.prototype, false],
    ['null', null, false],
    ['a text', 'text', false],
  ])('%s: %s', (_what, value, plain) => {
    expect(isPlainContainer(value)).toBe(plain);
  });
});

describe('hasPlainPrototype', () => {
  it.each([
    ['a record', { a: 1 }, true],
    ['a record without a prototype', Object.create(null) as object, true],
    ['a record with its own toJSON', { toJSON: () => 1 }, true],
    ['a list', [1, 2], false],
    ['a date', new Date(0), false],
    ['a map', new Map(), false],
    ['an object of a class', new (class Point {})(), false],
  ])('%s: %s', (_what, value, plain) => {
    expect(hasPlainPrototype(value)).toBe(plain);
  });
});
