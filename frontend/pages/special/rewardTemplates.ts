// The reward types of the templates' list `reward`, and what each makes of `RewardFirst`.
import { isRecord } from '../../document/plainData';
import { selectOptions, type SelectOption } from '../../document/useOptionList';

/** An entry of the templates' list `reward`. */
export interface RewardTemplate extends SelectOption {
  value: string;
  /** What `RewardFirst` holds: nothing ("none"), an amount ("number") or one of the listed values. */
  choose?: unknown;
}

/** How the "奖励值" item shows: hidden, a number field, a select over a list, or empty. */
export type RewardValueKind = 'hidden' | 'number' | 'list' | 'empty';

export function rewardTemplates(list: unknown): RewardTemplate[] {
  if (!Array.isArray(list)) return [];
  return list.filter((entry): entry is RewardTemplate => isRecord(entry) && typeof entry.value === 'string');
}

export function findRewardTemplate(templates: readonly RewardTemplate[], type: unknown): RewardTemplate | undefined {
  return templates.find((template) => template.value === type);
}

export function rewardValueKind(template: RewardTemplate | undefined): RewardValueKind {
  if (!template || template.choose === 'none') return 'hidden';
  if (template.choose === 'number') return 'number';
  if (Array.isArray(template.choose)) return 'list';
  return 'empty';
}

/** The choices of a list reward type. */
export function rewardChoices(template: RewardTemplate | undefined): SelectOption[] {
  return selectOptions(template?.choose);
}

/** The amount of a reward type that holds one, when none is given. */
export const DEFAULT_REWARD_AMOUNT = 100;

/** `RewardFirst` after the reward type changed to `template`'s: an amount is kept, else reset. */
export function adjustedRewardFirst(template: RewardTemplate | undefined, rewardFirst: unknown): number | string {
  if (template?.choose !== 'number') return '';
  return typeof rewardFirst === 'number' ? rewardFirst : DEFAULT_REWARD_AMOUNT;
}
