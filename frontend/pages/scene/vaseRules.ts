// Vases: their types' colours and empty labels, the content choices, placing and picking.
import type { CardOptionGroup, OptionEntry } from '../../document/resourceTypes';
import type { PlainObject } from '../../document/plainData';
import type { LevelDocument, VaseEntry } from '../../document/types';
import { listToFill, type GridCell } from './sceneCells';

/** The content that leaves the vase's card to chance. */
export const RANDOM_CONTENT = '__EMPTY__';
const UNKNOWN_EMPTY_DISPLAY = '随机生成';
const UNKNOWN_COLOR = 'gray';

function typeEntry(types: readonly OptionEntry[], type: unknown): OptionEntry | undefined {
  return types.find((entry) => entry.value === type);
}

export function emptyDisplayOf(types: readonly OptionEntry[], type: unknown): string {
  const display = typeEntry(types, type)?.emptyDisplay;
  return typeof display === 'string' ? display : UNKNOWN_EMPTY_DISPLAY;
}

export function vaseColorOf(types: readonly OptionEntry[], type: unknown): string {
  const color = typeEntry(types, type)?.color;
  return typeof color === 'string' && color !== '' ? color : UNKNOWN_COLOR;
}

/** The card types a vase of this type offers, in the order its select shows them. */
export function cardTypesForVase(type: unknown): string[] {
  return type === 'Zombie' ? ['zombie', 'plant', 'item'] : ['plant', 'zombie', 'item'];
}

/** The content choices: the random content under "预设", then the card groups. */
export function contentGroups(types: readonly OptionEntry[], type: unknown, cards: readonly CardOptionGroup[]): CardOptionGroup[] {
  return [{ label: '预设', options: [{ value: RANDOM_CONTENT, label: emptyDisplayOf(types, type) }] }, ...cards];
}

/** Whether the tab can edit the vase: a text `Type`, and a text `PacketName` or none (random content). */
export function isEditableVase(vase: PlainObject): boolean {
  return typeof vase.Type === 'string' && (vase.PacketName === undefined || typeof vase.PacketName === 'string');
}

/** Appends a vase at the cell (creating the vase manager when missing); false when it cannot. */
export function placeVase(level: LevelDocument, [column, row]: GridCell, type: string, content: string): boolean {
  const vases = listToFill(level, 'VaseManager', 'Vase', () => ({ Vase: [], Shuffle: false, VaseFill: [] }));
  if (!vases) return false;
  const vase: VaseEntry = { GridPos: [column, row], Type: type };
  if (content !== RANDOM_CONTENT) vase.PacketName = content;
  vases.push(vase);
  return true;
}

/** The type and content that Shift+clicking a vase selects. */
export function vaseSelection(vase: PlainObject): { type: unknown; content: unknown } {
  return { type: vase.Type, content: vase.PacketName ?? RANDOM_CONTENT };
}

/**
 * Numbers the overlapping rebuilds of one list: only the answer to the latest request is used,
 * so a slow answer for an earlier choice never replaces the current one.
 */
export function createLatestRequest() {
  let latest = 0;
  return {
    next: (): number => ++latest,
    isLatest: (request: number): boolean => request === latest,
  };
}
