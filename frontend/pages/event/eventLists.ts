// The level's three event lists and their defaults.
import { isRecord } from '../../document/plainData';
import type { EventEntry, LevelDocument } from '../../document/types';
import type { EntryListTexts } from '../../editors/entryList/useEntryList';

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

/**
 * Fills the events' defaults: absent or null lists become empty ones. A present `Event` that is
 * no record (a list), or a list that is no list, is kept as it is.
 */
export function fillEventDefaults(document: LevelDocument): void {
  const events = document.Event;
  if (events === undefined || events === null || typeof events === 'string') {
    document.Event = { EventInit: [], EventReady: [], EventStart: [] };
    return;
  }
  if (!isRecord(events)) return;
  for (const { key } of EVENT_LISTS) if (events[key] === undefined || events[key] === null) events[key] = [];
}

/** The object a new event starts from. */
export function emptyEvent(): EventEntry {
  return { EventName: '', Value: {} };
}

/** The messages and the question of one event list, named by its tab label. */
export function eventListTexts(label: string): EntryListTexts {
  return {
    label,
    added: '事件已添加',
    updated: '事件已更新',
    removed: '事件已删除',
    removeAllQuestion: (count) => ({
      text: `确定要删除所有 ${count} 个${label}吗？此操作不可撤销。`,
      title: '确认删除',
      buttons: { confirm: '确定删除', danger: true },
    }),
    removedAll: (count) => `已删除 ${count} 个${label}`,
  };
}
