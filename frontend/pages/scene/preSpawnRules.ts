// Pre-placed cards: placing, picking one up with Shift, and the override preset that every card
// placed from now on receives.
import { deepToRaw } from '../../document/deepToRaw';
import { hasEntries, isRecord, type PlainObject } from '../../document/plainData';
import type { LevelDocument, PreSpawnPacket } from '../../document/types';
import { listToFill, recordList, type GridCell } from './sceneCells';

export const PACKET_COLOR = '#52c41a';
export const OVERRIDDEN_PACKET_COLOR = '#fa8c16';

/** The editor's class for a card's class of the "card" table. */
export function overrideClassOf(cardClass: unknown): 'plant' | 'zombie' | 'other' {
  if (cardClass === 'plantCard') return 'plant';
  if (cardClass === 'zombieCard') return 'zombie';
  return 'other';
}

/** The placed cards, or null while `PreSpawn` or its `Packet` has a shape the page cannot edit. */
export function placedPackets(level: LevelDocument): PreSpawnPacket[] | null {
  return recordList(level, 'PreSpawn', 'Packet');
}

/** Whether the tab can edit the card: its `Name` is a text. Any other card is shown read-only and kept. */
export function isEditablePacket(packet: PlainObject): boolean {
  return typeof packet.Name === 'string';
}

/** Appends a card at the cell, with a copy of a non-empty preset as its override; false when it cannot. */
export function placePacket(level: LevelDocument, [column, row]: GridCell, name: string, preset: PlainObject): boolean {
  const packets = listToFill(level, 'PreSpawn', 'Packet', () => ({}));
  if (!packets) return false;
  const packet: PreSpawnPacket = { GridPos: [column, row], Name: name };
  if (hasEntries(preset)) packet.CharacterOverride = deepToRaw(preset);
  packets.push(packet);
  return true;
}

/** The preset that picking a card gives: a copy of its override, {} when it has none. */
export function presetOf(packet: PreSpawnPacket): PlainObject {
  return isRecord(packet.CharacterOverride) ? deepToRaw(packet.CharacterOverride) : {};
}

export interface PickState {
  picked: PreSpawnPacket | null;
  preset: PlainObject;
}

/**
 * After the card select changes: a pick of another card is released and the preset cleared;
 * without a pick, a preset made for one card stays in force for the next.
 */
export function afterSelection(state: PickState, selected: unknown): PickState {
  if (state.picked && state.picked.Name !== selected) return { picked: null, preset: {} };
  return state;
}

/** Whether a saved override belongs to the picked card: same name, and still placed in the level. */
export function pickTakesSave(picked: PreSpawnPacket | null, selected: unknown, packets: readonly unknown[] | null): boolean {
  return picked !== null && picked.Name === selected && packets !== null && packets.includes(picked);
}

/** The tag colour of a placed card; hover and Shift colours come from the grid. */
export function packetColor(packet: PreSpawnPacket): string {
  return packet.CharacterOverride !== undefined ? OVERRIDDEN_PACKET_COLOR : PACKET_COLOR;
}
