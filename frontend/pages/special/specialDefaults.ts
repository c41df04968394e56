// The special page's defaults, each filled only where the value is absent or null: an empty
// `Name` or `NextLevel` stays empty, and `RewardFirst` is never filled.
import { fillAbsent } from '../../document/defaultsFill';
import { isRecord } from '../../document/plainData';
import type { LevelDocument } from '../../document/types';

export const NAVIGATION_DEFAULTS = { HomeWorld: 'Noone', Name: '', LevelNumber: -1, NextLevel: '' } as const;

export function fillNavigationDefaults(level: LevelDocument): void {
  fillAbsent(level, NAVIGATION_DEFAULTS);
}

export function fillRewardDefaults(level: LevelDocument): void {
  fillAbsent(level, { Reward: {} });
  if (isRecord(level.Reward)) fillAbsent(level.Reward, { RewardType: 'Noone' });
}
