// The scene page's defaults, each filled only where the value is absent or null.
import { fillAbsent } from '../../document/defaultsFill';
import { isRecord } from '../../document/plainData';
import type { LevelDocument } from '../../document/types';

export function fillPreSpawnDefaults(level: LevelDocument): void {
  fillAbsent(level, { PreSpawn: {} });
  if (isRecord(level.PreSpawn)) fillAbsent(level.PreSpawn, { Packet: [] });
  // Filled whatever the finish method: the save drops it unless the level is an IZM one.
  fillAbsent(level, { IZMManager: {} });
  if (isRecord(level.IZMManager)) fillAbsent(level.IZMManager, { Shuffle: true });
}

export function fillVaseDefaults(level: LevelDocument): void {
  fillAbsent(level, { VaseManager: {} });
  if (isRecord(level.VaseManager)) fillAbsent(level.VaseManager, { Vase: [], Shuffle: false, VaseFill: [] });
}

export function fillLookStarDefaults(level: LevelDocument): void {
  fillAbsent(level, { LookStarManager: {} });
  if (isRecord(level.LookStarManager)) fillAbsent(level.LookStarManager, { Open: false, Check: [] });
}
