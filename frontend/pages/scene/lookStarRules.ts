// Look-star cells: each cell holds at most one card of each kind.
import { isRecord, type PlainObject } from '../../document/plainData';
import type { CardOptionGroup, OptionsData } from '../../document/resourceTypes';
import type { LevelDocument, LookStarCheck } from '../../document/types';
import { cellOf, listToFill, type GridCell } from './sceneCells';

export type KindTable = ReadonlyMap<unknown, number>;

/** Card name to kind, over the plant and item lists; a missing kind counts as 0. */
export function buildKindTable(options: OptionsData | null): Map<unknown, number> {
  const table = new Map<unknown, number>();
  for (const list of [options?.plant, options?.item]) {
    if (!Array.isArray(list)) continue;
    for (const entry of list) {
      if (!isRecord(entry)) continue;
      table.set(entry.value, typeof entry.kind === 'number' ? entry.kind : 0);
    }
  }
  return table;
}

export function kindOf(table: KindTable, name: unknown): number {
  return table.get(name) ?? 0;
}

/** Whether the tab can edit the look-star card: its `PacketName` is a text. */
export function isEditableCheck(check: PlainObject): boolean {
  return typeof check.PacketName === 'string';
}

/** The groups a look-star cell may hold: all but the zombie groups. */
export function lookStarGroups(groups: readonly CardOptionGroup[]): CardOptionGroup[] {
  return groups.filter((group) => !(group.label ?? '').includes('僵尸'));
}

/** Writes the look-star switch, creating the manager when it is missing. */
export function setLookStarOpen(level: LevelDocument, open: boolean): void {
  if (level.LookStarManager === undefined || level.LookStarManager === null) level.LookStarManager = { Open: open, Check: [] };
  else if (isRecord(level.LookStarManager)) level.LookStarManager.Open = open;
}

/**
 * Puts the card on the cell: an earlier card of the same kind there is removed, and the new one
 * goes to the end of the list. False when the manager has a shape the page cannot edit.
 */
export function placeLookStar(level: LevelDocument, [column, row]: GridCell, name: string, kinds: KindTable): boolean {
  const checks = listToFill(level, 'LookStarManager', 'Check', () => ({ Open: true, Check: [] })) as LookStarCheck[] | null;
  if (!checks) return false;
  const kind = kindOf(kinds, name);
  const same = checks.findIndex((check) => {
    const cell = cellOf(check);
    return cell !== null && cell[0] === column && cell[1] === row && kindOf(kinds, check.PacketName) === kind;
  });
  if (same >= 0) checks.splice(same, 1);
  checks.push({ GridPos: [column, row], PacketName: name });
  return true;
}
