// The seed bank's defaults, filled where a value is absent or null. Each section fills its own
// part, whatever the method, so that switching methods finds everything in place.
import { fillAbsent } from '../../document/defaultsFill';
import { isPlainObject, type PlainObject } from '../../document/plainData';
import type { LevelDocument } from '../../document/types';

/** The seed bank, created when absent; null when the file holds something that is no record. */
export function ensureBank(level: LevelDocument): PlainObject | null {
  fillAbsent(level, { PacketBank: {} });
  return isPlainObject(level.PacketBank) ? level.PacketBank : null;
}

/** A record below the seed bank, created when absent. */
export function ensureRecord(holder: PlainObject | null, key: string): PlainObject | null {
  if (!holder) return null;
  fillAbsent(holder, { [key]: {} });
  return isPlainObject(holder[key]) ? holder[key] : null;
}

/** The belt's and the rain's timing where the file gives none; an emptied field takes these back. */
export const CONVEYOR_DEFAULTS = { Interval: 8, IntervalMagnification: 0, IntervalIncreaseEvery: 1 };
export const RAIN_DEFAULTS = { Interval: 6, AliveTime: 30 };

export function fillBasicDefaults(level: LevelDocument): void {
  const bank = ensureBank(level);
  if (!bank) return;
  fillAbsent(bank, { Method: 'Noone', LimitGridPlantNum: -1 });
  const conveyor = ensureRecord(bank, 'ConveyorPreset');
  if (conveyor) fillAbsent(conveyor, CONVEYOR_DEFAULTS);
  const rain = ensureRecord(bank, 'RainPreset');
  if (rain) fillAbsent(rain, RAIN_DEFAULTS);
}

/** Fills `key` of the seed bank, or of a record below it, with an empty list where absent. */
export function fillListDefault(level: LevelDocument, key: string, under?: string): void {
  const bank = ensureBank(level);
  const holder = under ? ensureRecord(bank, under) : bank;
  if (holder) fillAbsent(holder, { [key]: [] });
}
