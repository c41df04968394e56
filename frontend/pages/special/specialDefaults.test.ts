import { describe, expect, it } from 'vitest';
import type { LevelDocument } from '../../document/types';
import { fillNavigationDefaults, fillRewardDefaults } from './specialDefaults';

describe('the special page’s defaults', () => {
  it.each<[string, (level: LevelDocument) => void, LevelDocument, LevelDocument]>([
    ['navigation: all absent', fillNavigationDefaults, {}, { HomeWorld: 'Noone', Name: '', LevelNumber: -1, NextLevel: '' }],
    [
      'navigation: empty texts and 0 stay',
      fillNavigationDefaults,
      { HomeWorld: null as never, Name: '', LevelNumber: 0, NextLevel: '' },
      { HomeWorld: 'Noone', Name: '', LevelNumber: 0, NextLevel: '' },
    ],
    ['reward: absent', fillRewardDefaults, {}, { Reward: { RewardType: 'Noone' } }],
    [
      'reward: a type is filled, the value is left as it was',
      fillRewardDefaults,
      { Reward: { RewardFirst: 5 } },
      { Reward: { RewardFirst: 5, RewardType: 'Noone' } },
    ],
    ['reward: a stored type stays', fillRewardDefaults, { Reward: { RewardType: 'Coin' } }, { Reward: { RewardType: 'Coin' } }],
  ])('%s', (_, fill, level, filled) => {
    fill(level);
    expect(level).toEqual(filled);
  });
});
