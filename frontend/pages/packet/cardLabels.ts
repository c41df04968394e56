// Names of cards and tags as the page shows them: the label of their option, else the name.
import type { CardOptionGroup } from '../../document/resourceTypes';

export function labelInGroups(groups: readonly CardOptionGroup[], name: unknown): string | undefined {
  for (const group of groups) {
    const option = group.options.find((entry) => entry.value === name);
    if (option) return typeof option.label === 'string' ? option.label : String(option.value);
  }
  return undefined;
}

export function isTagName(name: unknown): boolean {
  return typeof name === 'string' && name.startsWith('#');
}

/** The label of a card, else of a tag, else the name itself. */
export function nameLabel(cards: readonly CardOptionGroup[], tags: readonly CardOptionGroup[], name: unknown): string {
  return labelInGroups(cards, name) ?? labelInGroups(tags, name) ?? String(name ?? '');
}
