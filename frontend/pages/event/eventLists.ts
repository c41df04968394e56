// The level's three event lists and their defaults.
import { isPlainObject } from '../../document/plainData';
import type { EventEntry, LevelDocument } from '../../document/types';

export type EventListKey = 'EventInit' | 'EventReady' | 'EventStart';

export interface EventListInfo {
  key: EventListKey;
  label: string;
  description: string;
}

export const EVENT_LISTS: readonly EventListInfo[] = [
  { key: 'EventInit', label: '初始化事件', description: '关卡初始化时触发的事件，用于设置关卡环境和初始状态' },
  { key: 'EventReady', label: '准备事件', description: '战斗准备阶段触发的事件，在选卡完成后、战斗开始前执行' },
  { key: 'EventStart', label: '开始事件', description: '战斗正式开始时触发的事件，在第一波出怪前执行' },
];

/** Fills the events' defaults; a present `Event` that is no record (a list) is kept as it is. */
export function fillEventDefaults(document: LevelDocument): void {
  const events = document.Event;
  if (events === undefined || events === null || typeof events === 'string') {
    document.Event = { EventInit: [], EventReady: [], EventStart: [] };
    return;
  }
  if (!isPlainObject(events)) return;
  for (const { key } of EVENT_LISTS) if (events[key] === undefined) events[key] = [];
}

/** The object a new event starts from. */
export function emptyEvent(): EventEntry {
  return { EventName: '', Value: {} };
}
