// The structural review of a level in its file form: a short list of rules, each answering
// nothing (passed) or one finding. Files are often hand-made, so every rule reads a section that
// is missing or has another shape as empty and goes on with the other places: a rule that gave
// up on the first odd section would report a broken level as having no problems.

import { isRecord, listAt, objectAt, type PlainObject } from '../../document/plainData';

export type ReviewItemType = 'success' | 'warning' | 'error';

export interface ReviewItem {
  message: string;
  type: ReviewItemType;
}

/** One rule: a warning or an error item, or nothing when the level passes it. */
export type ReviewRule = (level: PlainObject) => ReviewItem | undefined;

export const NO_FINDINGS: ReviewItem = { message: '审查无问题', type: 'success' };

function isConveyorLevel(level: PlainObject): boolean {
  return objectAt(level, 'PacketBank')?.Method === 'Conveyor';
}

export const conveyorSunRule: ReviewRule = (level) => {
  if (isConveyorLevel(level) && objectAt(level, 'SunManager')?.Open) {
    return { message: '传送带关卡无需开启生成阳光', type: 'warning' };
  }
  return undefined;
};

/** An event list of the level and how its entries are located in a message. */
interface EventList {
  entries: unknown[];
  location: string;
}

function startEventLists(level: PlainObject): EventList[] {
  return ['EventInit', 'EventReady', 'EventStart'].map((key) => ({
    entries: listAt(level.Event, key) ?? [],
    location: `Event.${key}`,
  }));
}

function conveyorEventLists(level: PlainObject): EventList[] {
  if (!isConveyorLevel(level)) return [];
  const preset = objectAt(level.PacketBank, 'ConveyorPreset');
  return (listAt(preset, 'WaveEvent') ?? []).map((round, r) => ({
    entries: Array.isArray(round) ? round : [],
    location: `PacketBank.ConveyorPreset.WaveEvent[${r}]`,
  }));
}

function waveEventLists(level: PlainObject): EventList[] {
  return (listAt(level.WaveManager, 'Wave') ?? []).map((wave, w) => ({
    entries: listAt(wave, 'Event') ?? [],
    location: `WaveManager.Wave[${w}].Event`,
  }));
}

/** The game draws the gravestones' names from this list; no list at all is as empty as []. */
function lacksGravestoneNames(entry: unknown): boolean {
  if (!isRecord(entry) || entry.EventName !== 'GravestoneCreateRandom') return false;
  const names = objectAt(entry, 'Value')?.GravestoneNames;
  return !Array.isArray(names) || names.length === 0;
}

export const gravestoneNamesRule: ReviewRule = (level) => {
  const lists = [...startEventLists(level), ...conveyorEventLists(level), ...waveEventLists(level)];
  for (const { entries, location } of lists) {
    const index = entries.findIndex(lacksGravestoneNames);
    if (index >= 0) return { message: `随机生成墓碑名称列表不能为空\n${location}[${index}]`, type: 'error' };
  }
  return undefined;
};

export const reviewRules: readonly ReviewRule[] = [conveyorSunRule, gravestoneNamesRule];

/**
 * Runs the rules in order: the first error is the whole answer; otherwise the warnings, or the
 * single success item when there are none. A rule that throws is logged and skipped.
 */
export function runReviewRules(level: PlainObject, rules: readonly ReviewRule[] = reviewRules): ReviewItem[] {
  const warnings: ReviewItem[] = [];
  for (const rule of rules) {
    let item: ReviewItem | undefined;
    try {
      item = rule(level);
    } catch (error) {
      console.warn('验证规则执行出错:', error);
      continue;
    }
    if (item?.type === 'error') return [item];
    if (item) warnings.push(item);
  }
  return warnings.length > 0 ? warnings : [NO_FINDINGS];
}
