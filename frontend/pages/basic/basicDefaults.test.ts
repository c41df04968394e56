import { describe, expect, it } from 'vitest';
import type { LevelDocument } from '../../document/types';
import { fillLevelDefaults, fillMapDefaults, fillSunDefaults } from './basicDefaults';

const SUN = { Open: true, Begin: 300, SpawnInterval: 6, SpawnNum: 50, MovingMethod: 'Land' };

describe('the basic page’s defaults', () => {
  it.each<[string, (level: LevelDocument) => void, LevelDocument, LevelDocument]>([
    ['level: all absent', fillLevelDefaults, {}, { LevelName: '示例关卡 - 1', Description: '这是一个示例关卡', FinishMethod: 'Wave' }],
    [
      'level: empty text stays, null is filled',
      fillLevelDefaults,
      { LevelName: '', Description: null as never, FinishMethod: 'IZM' },
      { LevelName: '', Description: '这是一个示例关卡', FinishMethod: 'IZM' },
    ],
    [
      'map: all absent, fog off at column 0',
      fillMapDefaults,
      {},
      { FogManager: { Open: false, BeginColumn: 0 }, StormOpen: false, MowerUse: true, Map: 'Frontlawn', BGM: 'Frontlawn' },
    ],
    [
      'map: stored values stay, a fog without a column gets 0',
      fillMapDefaults,
      { FogManager: { Open: true }, StormOpen: true, MowerUse: false, Map: '', BGM: 'Silence' },
      { FogManager: { Open: true, BeginColumn: 0 }, StormOpen: true, MowerUse: false, Map: '', BGM: 'Silence' },
    ],
    [
      'map: a fog that is not a record is left as it is',
      fillMapDefaults,
      { FogManager: 'x' as never },
      { FogManager: 'x' as never, StormOpen: false, MowerUse: true, Map: 'Frontlawn', BGM: 'Frontlawn' },
    ],
    ['sun: absent', fillSunDefaults, {}, { SunManager: SUN }],
    ['sun: null', fillSunDefaults, { SunManager: null as never }, { SunManager: SUN }],
    [
      'sun: 0 and out-of-range values stay',
      fillSunDefaults,
      { SunManager: { Open: false, Begin: 0, SpawnNum: 0 } },
      { SunManager: { Open: false, Begin: 0, SpawnInterval: 6, SpawnNum: 0, MovingMethod: 'Land' } },
    ],
  ])('%s', (_, fill, level, filled) => {
    fill(level);
    expect(level).toEqual(filled);
  });

  it('gives every level a record of its own', () => {
    const [first, second]: LevelDocument[] = [{}, {}];
    fillMapDefaults(first);
    fillMapDefaults(second);
    expect(first.FogManager).not.toBe(second.FogManager);
  });
});
