import { copyOwn } from './plainData';
import type { CardOptionGroup, OptionEntry, OptionsData } from './resourceTypes';

/** Keeps an entry when it returns a truthy value. */
export type CardFilter = (entry: OptionEntry) => unknown;

export interface CardOptionsSettings {
  /** Puts the choice "无" (the empty string) first. */
  optional?: boolean;
  /** One filter for every type, or one per kept type by index. */
  filters?: CardFilter | unknown[];
}

/** The groups that one card type stands for: [group label, option list]. */
const GROUPS_OF_TYPE: Record<string, [string, string][]> = {
  plant: [['植物卡牌', 'plant']],
  zombie: [
    ['基础僵尸卡牌', 'zombie'],
    ['更多僵尸卡牌', 'zombieExtra'],
  ],
  item: [['道具卡牌', 'item']],
};

function filterOf(filters: CardOptionsSettings['filters'], index: number): CardFilter | undefined {
  if (typeof filters === 'function') return filters;
  if (Array.isArray(filters) && typeof filters[index] === 'function') return filters[index] as CardFilter;
  return undefined;
}

function keeps(filter: CardFilter | undefined, entry: OptionEntry): boolean {
  if (!filter) return true;
  try {
    return Boolean(filter(entry));
  } catch {
    return false;
  }
}

/** The grouped card choices of the given types, built from the option lists. */
export function buildCardOptions(
  options: OptionsData,
  types: unknown,
  { optional = false, filters }: CardOptionsSettings = {},
): CardOptionGroup[] {
  const groups: CardOptionGroup[] = [];
  if (optional) groups.push({ options: [{ label: '无', value: '' }] });
  const kept = Array.isArray(types) ? [...new Set(types.filter((type) => typeof type === 'string'))] : [];
  kept.forEach((type, index) => {
    const filter = filterOf(filters, index);
    for (const [label, listName] of GROUPS_OF_TYPE[type] ?? []) {
      const list = options[listName];
      if (!Array.isArray(list)) continue;
      const entries = (list as OptionEntry[]).filter((entry) => keeps(filter, entry));
      if (entries.length > 0) groups.push({ label, options: entries });
    }
  });
  return groups;
}

function asTag(value: unknown): string {
  const text = typeof value === 'string' ? value : value === undefined ? '' : String(value);
  return text.startsWith('#') ? text : `#${text}`;
}

function asTagEntry(entry: OptionEntry): OptionEntry {
  const copy: OptionEntry = copyOwn(entry);
  copy.value = asTag(entry.value);
  return copy;
}

function tagGroup(label: string, list: unknown): CardOptionGroup[] {
  if (!Array.isArray(list) || list.length === 0) return [];
  return [{ label, options: (list as OptionEntry[]).map(asTagEntry) }];
}

/** The tag choices of a probability pool: the card categories and the card qualities, "#"-prefixed. */
export function buildTagOptions(options: OptionsData): CardOptionGroup[] {
  return [...tagGroup('卡牌归类', options.packetBankType), ...tagGroup('卡牌品质', options.cardType)];
}

/** The label that the groups give a card name; undefined when no group holds it. */
export function labelInGroups(groups: readonly CardOptionGroup[], name: unknown): string | undefined {
  for (const group of groups) {
    const option = group.options.find((entry) => entry.value === name);
    if (option) return typeof option.label === 'string' ? option.label : String(option.value);
  }
  return undefined;
}
