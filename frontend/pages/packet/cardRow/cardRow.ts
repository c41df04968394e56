// The rules of the card row: which cards it shows, where a pointer lands on a card, and how
// a card moves. Every change answers a new list; the given one is never touched.
import type { CardRef } from '../../../document/types';

export interface ShownCard {
  card: CardRef;
  /** Position in the full list. */
  index: number;
}

export type CardSide = 'left' | 'right';

/** All cards, or in unique mode only the first card of each name (later ones stay, unseen). */
export function shownCards(list: readonly CardRef[], unique: boolean): ShownCard[] {
  const seen = new Set<unknown>();
  const shown: ShownCard[] = [];
  list.forEach((card, index) => {
    if (unique && seen.has(card.PacketName)) return;
    seen.add(card.PacketName);
    shown.push({ card, index });
  });
  return shown;
}

/** The side a pointer at `x` of a card `width` wide marks: the outer quarters, where a move is possible. */
export function sideAt(x: number, width: number, position: number, shownCount: number): CardSide | null {
  if (x <= 0.25 * width && position > 0) return 'left';
  if (x >= 0.75 * width && position < shownCount - 1) return 'right';
  return null;
}

/** Whether the row takes a card of this name: unique mode refuses a name already there, hidden cards included. */
export function canAddCard(list: readonly CardRef[], name: string, unique: boolean): boolean {
  return !unique || !list.some((card) => card.PacketName === name);
}

export function withCardAdded(list: readonly CardRef[], name: string): CardRef[] {
  return [...list, { PacketName: name }];
}

export function withCardRemoved(list: readonly CardRef[], index: number): CardRef[] {
  return list.filter((_card, at) => at !== index);
}

export function withCardReplaced(list: readonly CardRef[], index: number, card: CardRef): CardRef[] {
  return list.map((old, at) => (at === index ? card : old));
}

/**
 * Moves the shown card at `position` one place towards `side`. Without unique mode it swaps
 * with its neighbour; in unique mode the two names trade places as blocks, each name's cards
 * keeping their order, so hidden duplicates travel with the card they stand behind.
 */
export function withCardMoved(list: readonly CardRef[], position: number, side: CardSide, unique: boolean): CardRef[] {
  const shown = shownCards(list, unique);
  const neighbour = shown[side === 'left' ? position - 1 : position + 1];
  const moved = shown[position];
  if (!moved || !neighbour) return [...list];
  const result = [...list];
  if (!unique) {
    result[moved.index] = neighbour.card;
    result[neighbour.index] = moved.card;
    return result;
  }
  const a = moved.card.PacketName;
  const b = neighbour.card.PacketName;
  const slots = list.flatMap((card, index) => (card.PacketName === a || card.PacketName === b ? [index] : []));
  const ofName = (name: unknown) => list.filter((card) => card.PacketName === name);
  const filling = side === 'left' ? [...ofName(a), ...ofName(b)] : [...ofName(b), ...ofName(a)];
  slots.forEach((slot, at) => (result[slot] = filling[at]));
  return result;
}
