// Names of cards and tags as the pools show them: the label of their option, else the name.
import type { CardOptionGroup } from '../../document/resourceTypes';

export type NameLabel = (name: unknown) => string;

/**
 * The labels of the cards, then of the tags, looked up by name: the first option of a name gives
 * its label (else its value), and a name without one shows as it is. One table serves a pool of
 * thousands of entries without a search through the options for each.
 */
export function nameLabels(cards: readonly CardOptionGroup[], tags: readonly CardOptionGroup[]): NameLabel {
  const labels = new Map<unknown, string>();
  for (const group of [...cards, ...tags]) {
    for (const option of group.options) {
      if (!labels.has(option.value)) labels.set(option.value, typeof option.label === 'string' ? option.label : String(option.value));
    }
  }
  return (name) => labels.get(name) ?? String(name ?? '');
}

