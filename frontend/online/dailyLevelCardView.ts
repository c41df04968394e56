// How the two daily-level dialogs read a card: its render key, its title and its reward.
import type { DailyLevelCard, DailyLevelReward } from './dailyLevelCards';

/**
 * Render keys of a list of cards: the card's id when it is a usable number, else its position.
 * An id that an earlier card already used is taken by position too, so that a list naming one
 * level twice still renders every card.
 */
export function cardKeys(cards: readonly Pick<DailyLevelCard, 'id'>[]): (number | string)[] {
  const used = new Set<number>();
  return cards.map(({ id }, index) => {
    if (typeof id !== 'number' || id === 0 || Number.isNaN(id) || used.has(id)) return `#${index}`;
    used.add(id);
    return id;
  });
}

/** The card's name, else its title, else the prefix followed by its position counted from 1. */
export function cardTitle(card: Pick<DailyLevelCard, 'name' | 'title'>, index: number, prefix: string): string {
  return card.name || card.title || `${prefix}${index + 1}`;
}

/** The reward's amount as text; "0" when the service left it empty. */
export function rewardAmount(reward: DailyLevelReward): string {
  const { value } = reward;
  if (typeof value === 'string' && value !== '') return value;
  if (typeof value === 'number' && Number.isFinite(value)) return String(value);
  return '0';
}
