import { describe, expect, it } from 'vitest';
import type { CardRef } from '../../../document/types';
import { canAddCard, shownCards, sideAt, withCardAdded, withCardMoved, withCardRemoved, withCardReplaced, type CardSide } from './cardRow';

const cards = (...names: string[]): CardRef[] => names.map((PacketName) => ({ PacketName }));
const names = (list: CardRef[]) => list.map((card) => card.PacketName).join('');

describe('shownCards', () => {
  it.each([
    ['ABA', false, [0, 1, 2]],
    ['ABA', true, [0, 1]],
    ['AAB', true, [0, 2]],
    ['', true, []],
  ])('%s unique %s shows the indexes %j', (list, unique, indexes) => {
    expect(shownCards(cards(...list), unique).map((shown) => shown.index)).toEqual(indexes);
  });
});

describe('sideAt', () => {
  it.each([
    [25, 1, 3, 'left'],
    [25, 0, 3, null],
    [26, 1, 3, null],
    [75, 1, 3, 'right'],
    [75, 2, 3, null],
    [0, 0, 1, null],
    [50, 1, 3, null],
  ])('x %s on shown card %s of %s marks %s', (x, position, count, side) => {
    expect(sideAt(x, 100, position, count)).toBe(side);
  });
});

describe('canAddCard', () => {
  it.each([
    ['ABA', 'A', true, false],
    ['ABA', 'C', true, true],
    ['ABA', 'A', false, true],
  ])('%s takes %s in unique %s: %s', (list, name, unique, expected) => {
    expect(canAddCard(cards(...list), name, unique)).toBe(expected);
  });
});

describe('withCardMoved', () => {
  it.each<[string, number, CardSide, boolean, string]>([
    ['ABA', 1, 'left', true, 'BAA'],
    ['ABA', 0, 'right', true, 'BAA'],
    ['ABA', 2, 'left', false, 'AAB'],
    ['ABC', 1, 'right', false, 'ACB'],
    ['ABC', 1, 'right', true, 'ACB'],
    ['ABAB', 0, 'right', true, 'BBAA'],
    ['ACBAB', 1, 'right', true, 'ABBAC'],
    ['AB', 0, 'left', false, 'AB'],
  ])('%s: shown card %s moved %s (unique %s) gives %s', (list, position, side, unique, expected) => {
    const original = cards(...list);
    expect(names(withCardMoved(original, position, side, unique))).toBe(expected);
    expect(names(original)).toBe(list);
  });

  it('keeps each card object with its overrides', () => {
    const list: CardRef[] = [{ PacketName: 'A', Override: { x: 1 } }, { PacketName: 'B' }, { PacketName: 'A' }];
    expect(withCardMoved(list, 1, 'left', true)).toEqual([{ PacketName: 'B' }, { PacketName: 'A', Override: { x: 1 } }, { PacketName: 'A' }]);
  });
});

describe('list changes answer new lists', () => {
  it.each([
    ['add', (list: CardRef[]) => withCardAdded(list, 'C'), 'ABAC'],
    ['remove the shown A', (list: CardRef[]) => withCardRemoved(list, 0), 'BA'],
    ['replace', (list: CardRef[]) => withCardReplaced(list, 1, { PacketName: 'D' }), 'ADA'],
  ])('%s', (_name, change, expected) => {
    const list = cards('A', 'B', 'A');
    expect(names(change(list))).toBe(expected);
    expect(names(list)).toBe('ABA');
  });
});
