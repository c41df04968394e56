// The seed bank's defaults, filled where a value is absent or null. Each section fills its own
// part, whatever the method, so that switching methods finds everything in place.
import { fillAbsent } from '../../document/defaultsFill';
import type { PlainObject } from '../../document/plainData';
import { ensureRecord } from '../../document/storedValues';
import type { LevelDocument } from '../../document/types';

/** The seed bank, created when absent; null when the file holds something that is no record. */
export const ensureBank = (level: LevelDocument): PlainObject | null => ensureRecord(level, 'PacketBank');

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
  const holder = bank && under ? ensureRecord(bank, under) : bank;
  if (holder) fillAbsent(holder, { [key]: [] });
}
