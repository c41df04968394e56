// Names of cards and tags as the pools show them: the label of their option, else the name.
import { labelInGroups } from '../../document/cardOptions';
import type { CardOptionGroup } from '../../document/resourceTypes';

/** The label of a card, else of a tag, else the name itself. */
export function nameLabel(cards: readonly CardOptionGroup[], tags: readonly CardOptionGroup[], name: unknown): string {
  return labelInGroups(cards, name) ?? labelInGroups(tags, name) ?? String(name ?? '');
}
