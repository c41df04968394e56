// The basic page's defaults, each filled only where the value is absent or null.
import { fillAbsent } from '../../document/defaultsFill';
import { isRecord } from '../../document/plainData';
import type { LevelDocument } from '../../document/types';

export function fillLevelDefaults(level: LevelDocument): void {
  fillAbsent(level, { LevelName: '示例关卡 - 1', Description: '这是一个示例关卡', FinishMethod: 'Wave' });
}

export const FOG_DEFAULTS = { Open: false, BeginColumn: 0 } as const;
export const SUN_DEFAULTS = { Open: true, Begin: 300, SpawnInterval: 6, SpawnNum: 50, MovingMethod: 'Land' } as const;

export function fillMapDefaults(level: LevelDocument): void {
  fillAbsent(level, { FogManager: {} });
  if (isRecord(level.FogManager)) fillAbsent(level.FogManager, FOG_DEFAULTS);
  fillAbsent(level, { StormOpen: false, MowerUse: true, Map: 'Frontlawn', BGM: 'Frontlawn' });
}

export function fillSunDefaults(level: LevelDocument): void {
  fillAbsent(level, { SunManager: {} });
  if (isRecord(level.SunManager)) {
    fillAbsent(level.SunManager, SUN_DEFAULTS);
  }
}
