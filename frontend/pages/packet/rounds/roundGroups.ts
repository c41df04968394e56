// The conveyor's event groups: group 0 runs when the game starts, group k when the k-th flag
// wave comes. Their number follows the wave list, which this page does not own.
import { isRecord } from '../../../document/plainData';
import type { EventEntry } from '../../../document/types';
import type { EntryListTexts } from '../../../editors/entryList/useEntryList';

/** Waves per round as the conveyor counts them; unusable intervals count 10, fractions floor. */
export function conveyorFlagInterval(interval: unknown): number {
  if (typeof interval !== 'number' || !Number.isFinite(interval)) return 10;
  const whole = Math.floor(interval);
  return whole >= 1 ? whole : 10;
}

/** The number of groups the wave list asks for: one per round, plus the game start. */
export function wantedGroupCount(waveManager: unknown): number {
  const manager = isRecord(waveManager) ? waveManager : {};
  const waves = Array.isArray(manager.Wave) ? manager.Wave.length : 0;
  return Math.ceil(waves / conveyorFlagInterval(manager.FlagWaveInterval)) + 1;
}

/** A group counts as empty only when it is an empty list; anything else stored there is kept. */
function isEmptyGroup(group: unknown): boolean {
  return Array.isArray(group) && group.length === 0;
}

/**
 * Brings the groups to `wanted` in place: empty groups are appended, and trailing empty groups
 * beyond the wanted number are removed until one that holds something stops the removal.
 */
export function syncRoundGroups(groups: unknown[], wanted: number): void {
  while (groups.length < wanted) groups.push([]);
  while (groups.length > wanted && isEmptyGroup(groups[groups.length - 1])) groups.pop();
}

export function roundGroupTitle(index: number): string {
  return index === 0 ? '游戏开始' : `第${index}大波僵尸出现`;
}

/** The messages and questions of one round's event list. */
export function roundEventTexts(title: string): EntryListTexts {
  return {
    label: '传送带事件',
    added: '事件添加成功',
    updated: '事件更新成功',
    removed: '事件已删除',
    removeAllQuestion: (count) => ({
      text: `确定要删除"${title}"的所有${count}个事件吗？删除后无法恢复。`,
      title: '删除确认',
      buttons: { confirm: '确定删除' },
    }),
    removedAll: () => `已删除"${title}"的所有事件`,
  };
}

/** The event the editor starts from when a round gets a new one. */
export function newConveyorEvent(): EventEntry {
  return { EventName: '', Value: {} };
}
