// What the wave page fills in where `WaveManager` lacks a value (absent or null).
import type { LevelDocument } from '../../document/types';
import { ensureRecord, isMissing } from '../../document/storedValues';

export const DEFAULT_SETTINGS = {
  BeginCol: 6,
  SpawnColStart: 10,
  SpawnColEnd: 20,
  FlagZombie: 'ZombieFlag',
  MinNextWaveHealthPercentage: 0.1,
  MaxNextWaveHealthPercentage: 0.15,
} as const;

/** `WaveManager` becomes {} when missing; a present value of another shape is left alone. */
const waveManagerOf = (level: LevelDocument) => ensureRecord(level, 'WaveManager');

/** The list's own defaults: an empty list and one round per wave (a stored 0 stays). */
export function fillWaveListDefaults(level: LevelDocument): void {
  const manager = waveManagerOf(level);
  if (!manager) return;
  if (isMissing(manager.Wave)) manager.Wave = [];
  if (isMissing(manager.FlagWaveInterval)) manager.FlagWaveInterval = 1;
}

/** The settings' defaults; an empty `FlagZombie` (the choice "无") is a value and stays. */
export function fillSettingsDefaults(level: LevelDocument): void {
  const manager = waveManagerOf(level);
  if (!manager) return;
  for (const [key, value] of Object.entries(DEFAULT_SETTINGS)) if (isMissing(manager[key])) manager[key] = value;
  if (isMissing(manager.SpawnOverride)) manager.SpawnOverride = {};
}
