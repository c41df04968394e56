import { describe, expect, it } from 'vitest';
import type { PlainObject } from '../../document/plainData';
import type { CardOptionGroup } from '../../document/resourceTypes';
import type { LevelDocument, LookStarCheck, PreSpawnPacket } from '../../document/types';
import { buildKindTable, isEditableCheck, lookStarGroups, placeLookStar, setLookStarOpen } from './lookStarRules';
import { afterSelection, isEditablePacket, overrideClassOf, packetColor, pickTakesSave, placePacket, presetOf } from './preSpawnRules';
import { fillLookStarDefaults, fillPreSpawnDefaults, fillVaseDefaults } from './sceneDefaults';
import { cellView, positionsByCell, removeFromList } from './sceneCells';
import {
  cardTypesForVase,
  contentGroups,
  createLatestRequest,
  emptyDisplayOf,
  isEditableVase,
  placeVase,
  vaseColorOf,
  vaseSelection,
} from './vaseRules';

const VASE_TYPES = [
  { value: 'Normal', label: '普通罐子', emptyDisplay: '随机生成', color: '#8d6e63' },
  { value: 'Zombie', label: '僵尸罐子', emptyDisplay: '随机僵尸', color: '#9254de' },
];

describe('defaults', () => {
  it.each<[string, (level: LevelDocument) => void, LevelDocument, LevelDocument]>([
    ['pre-placement: all absent', fillPreSpawnDefaults, {}, { PreSpawn: { Packet: [] }, IZMManager: { Shuffle: true } }],
    [
      'pre-placement: stored values stay, null is filled',
      fillPreSpawnDefaults,
      { PreSpawn: { Packet: null as never }, IZMManager: { Shuffle: false }, FinishMethod: 'Wave' },
      { PreSpawn: { Packet: [] }, IZMManager: { Shuffle: false }, FinishMethod: 'Wave' },
    ],
    ['pre-placement: a list in place of a record stays', fillPreSpawnDefaults, { PreSpawn: [] as never }, { PreSpawn: [] as never, IZMManager: { Shuffle: true } }],
    ['vases: absent', fillVaseDefaults, {}, { VaseManager: { Vase: [], Shuffle: false, VaseFill: [] } }],
    ['vases: shuffle kept', fillVaseDefaults, { VaseManager: { Shuffle: true } }, { VaseManager: { Shuffle: true, Vase: [], VaseFill: [] } }],
    ['look-star: absent', fillLookStarDefaults, {}, { LookStarManager: { Open: false, Check: [] } }],
    ['look-star: open kept', fillLookStarDefaults, { LookStarManager: { Open: true } }, { LookStarManager: { Open: true, Check: [] } }],
  ])('%s', (_, fill, level, expected) => {
    fill(level);
    expect(level).toEqual(expected);
  });
});

describe('cells', () => {
  const a = { GridPos: [1, 1], Name: 'a' };
  const b = { GridPos: [2, 1], Name: 'b' };
  const c = { GridPos: [1, 1], Name: 'c' };
  it.each<[string, unknown[], ((x: PlainObject, y: PlainObject) => number) | undefined, Record<string, string[]>]>([
    ['list order per cell', [a, b, c], undefined, { '1,1': ['a', 'c'], '2,1': ['b'] }],
    ['sorted when asked', [a, b, c], (x, y) => String(y.Name).localeCompare(String(x.Name)), { '1,1': ['c', 'a'], '2,1': ['b'] }],
    ['records without a position are left out', [{ Name: 'x' }, { GridPos: ['1', 1], Name: 'y' }, 7, a], undefined, { '1,1': ['a'] }],
  ])('%s', (_, items, order, expected) => {
    const cells = positionsByCell(items, order);
    expect(Object.fromEntries([...cells].map(([key, list]) => [key, list.map((at) => (items[at] as PlainObject).Name)]))).toEqual(expected);
  });

  it.each([
    [0, 0, 0],
    [4, 4, 0],
    [5, 3, 2],
    [10_000, 3, 9_997],
  ])('a cell of %i items shows %i and the count %i', (count, shown, more) => {
    const view = cellView(Array.from({ length: count }, (_, at) => at));
    expect([view.shown.length, view.more]).toEqual([shown, more]);
    expect(view.shown).toEqual(Array.from({ length: shown }, (_, at) => at));
  });

  it.each<[string, (record: PlainObject) => boolean, PlainObject, boolean]>([
    ['a card with a name', isEditablePacket, { GridPos: [1, 1], Name: 'Pea' }, true],
    ['a card whose name is null', isEditablePacket, { GridPos: [1, 1], Name: null }, false],
    ['a card without a name', isEditablePacket, { GridPos: [1, 1] }, false],
    ['a vase of random content', isEditableVase, { GridPos: [1, 1], Type: 'Zombie' }, true],
    ['a vase holding a card', isEditableVase, { GridPos: [1, 1], Type: 'Zombie', PacketName: 'Pea' }, true],
    ['a vase whose content is null', isEditableVase, { GridPos: [1, 1], Type: 'Zombie', PacketName: null }, false],
    ['a vase whose type is a number', isEditableVase, { GridPos: [1, 1], Type: 3 }, false],
    ['a look-star card with a name', isEditableCheck, { GridPos: [1, 1], PacketName: 'Pea' }, true],
    ['a look-star card named by a number', isEditableCheck, { GridPos: [1, 1], PacketName: 5 }, false],
  ])('%s is one the page can edit or not', (_, editable, record, expected) => {
    expect(editable(record)).toBe(expected);
  });

  it('removes exactly the clicked record, not an equal one', () => {
    const first: PreSpawnPacket = { GridPos: [1, 1], Name: 'a' };
    const twin: PreSpawnPacket = { GridPos: [1, 1], Name: 'a' };
    const level: LevelDocument = { PreSpawn: { Packet: [first, twin] } };
    expect(removeFromList(level, 'PreSpawn', 'Packet', twin)).toBe(true);
    expect(level.PreSpawn?.Packet).toEqual([first]);
    expect(level.PreSpawn?.Packet?.[0]).toBe(first);
    expect(removeFromList(level, 'PreSpawn', 'Packet', twin)).toBe(false);
    expect(removeFromList({ PreSpawn: [first] as never }, 'PreSpawn', 'Packet', first)).toBe(false);
  });
});

describe('placing a card', () => {
  it.each<[string, LevelDocument, PlainObject, boolean, LevelDocument]>([
    ['creates what is missing', {}, {}, true, { PreSpawn: { Packet: [{ GridPos: [3, 2], Name: 'Pea' }] } }],
    [
      'appends, also on an occupied cell, with the preset',
      { PreSpawn: { Packet: [{ GridPos: [3, 2], Name: 'Nut' }] } },
      { Health: 5 },
      true,
      { PreSpawn: { Packet: [{ GridPos: [3, 2], Name: 'Nut' }, { GridPos: [3, 2], Name: 'Pea', CharacterOverride: { Health: 5 } }] } },
    ],
    ['a packet list of another shape stays', { PreSpawn: { Packet: 'x' as never } }, {}, false, { PreSpawn: { Packet: 'x' as never } }],
  ])('%s', (_, level, preset, placed, expected) => {
    expect(placePacket(level, [3, 2], 'Pea', preset)).toBe(placed);
    expect(level).toEqual(expected);
  });

  it('gives each card its own copy of the preset', () => {
    const preset = { Health: 5 };
    const level: LevelDocument = {};
    placePacket(level, [1, 1], 'Pea', preset);
    preset.Health = 9;
    expect(level.PreSpawn?.Packet?.[0]?.CharacterOverride).toEqual({ Health: 5 });
  });
});

describe('picking with Shift', () => {
  const picked: PreSpawnPacket = { GridPos: [1, 1], Name: 'Pea', CharacterOverride: { Health: 5 } };
  it.each<[string, PreSpawnPacket | null, PlainObject, unknown, PreSpawnPacket | null, PlainObject]>([
    ['another card releases the pick and clears the preset', picked, { Health: 5 }, 'Nut', null, {}],
    ['the same card keeps both', picked, { Health: 5 }, 'Pea', picked, { Health: 5 }],
    ['without a pick the preset stays for the next card', null, { Health: 5 }, 'Nut', null, { Health: 5 }],
  ])('%s', (_, pick, preset, selected, expectedPick, expectedPreset) => {
    const next = afterSelection({ picked: pick, preset }, selected);
    expect(next.picked).toBe(expectedPick);
    expect(next.preset).toEqual(expectedPreset);
  });

  it.each<[string, PreSpawnPacket, PlainObject]>([
    ['a copy of the override', picked, { Health: 5 }],
    ['{} without one', { Name: 'Pea' }, {}],
    ['{} for an override of another shape', { Name: 'Pea', CharacterOverride: [] as never }, {}],
  ])('the preset of a pick: %s', (_, packet, expected) => {
    const preset = presetOf(packet);
    expect(preset).toEqual(expected);
    expect(preset).not.toBe(packet.CharacterOverride);
  });

  it.each<[string, PreSpawnPacket | null, unknown, unknown[] | null, boolean]>([
    ['the placed pick of the selected card', picked, 'Pea', [picked], true],
    ['no pick', null, 'Pea', [picked], false],
    ['another card selected', picked, 'Nut', [picked], false],
    ['removed from the level', picked, 'Pea', [{ ...picked }], false],
    ['the level cannot hold cards', picked, 'Pea', null, false],
  ])('a save goes to the pick: %s', (_, pick, selected, packets, expected) => {
    expect(pickTakesSave(pick, selected, packets)).toBe(expected);
  });

  it.each<[unknown, string]>([
    ['plantCard', 'plant'],
    ['zombieCard', 'zombie'],
    ['itemCard', 'other'],
    [null, 'other'],
  ])('the card class %s edits as %s', (cardClass, expected) => {
    expect(overrideClassOf(cardClass)).toBe(expected);
  });

  it.each<[PreSpawnPacket, string]>([
    [{ Name: 'Pea' }, '#52c41a'],
    [{ Name: 'Pea', CharacterOverride: {} }, '#fa8c16'],
  ])('colour of %j', (packet, colour) => {
    expect(packetColor(packet)).toBe(colour);
  });
});

describe('vases', () => {
  const cards: CardOptionGroup[] = [{ label: '植物卡牌', options: [{ value: 'Pea', label: '豌豆' }] }];

  it.each<[unknown, string[]]>([
    ['Zombie', ['zombie', 'plant', 'item']],
    ['Normal', ['plant', 'zombie', 'item']],
    [undefined, ['plant', 'zombie', 'item']],
  ])('a %s vase offers its cards in the order %j', (type, order) => {
    expect(cardTypesForVase(type)).toEqual(order);
  });

  it.each<[unknown, string, string]>([
    ['Zombie', '随机僵尸', '#9254de'],
    ['Gold', '随机生成', 'gray'],
  ])('the %s type shows "%s" in %s', (type, display, colour) => {
    expect(emptyDisplayOf(VASE_TYPES, type)).toBe(display);
    expect(vaseColorOf(VASE_TYPES, type)).toBe(colour);
    expect(contentGroups(VASE_TYPES, type, cards)).toEqual([{ label: '预设', options: [{ value: '__EMPTY__', label: display }] }, ...cards]);
  });

  it.each<[string, LevelDocument, string, LevelDocument]>([
    ['random content has no card', {}, '__EMPTY__', { VaseManager: { Vase: [{ GridPos: [2, 3], Type: 'Zombie' }], Shuffle: false, VaseFill: [] } }],
    [
      'a card is its content',
      { VaseManager: { Vase: [{ GridPos: [2, 3], Type: 'Normal' }] } },
      'Pea',
      { VaseManager: { Vase: [{ GridPos: [2, 3], Type: 'Normal' }, { GridPos: [2, 3], Type: 'Zombie', PacketName: 'Pea' }] } },
    ],
  ])('placing: %s', (_, level, content, expected) => {
    expect(placeVase(level, [2, 3], 'Zombie', content)).toBe(true);
    expect(level).toEqual(expected);
  });

  it.each<[PlainObject, unknown, unknown]>([
    [{ Type: 'Zombie', PacketName: 'Pea' }, 'Zombie', 'Pea'],
    [{ Type: 'Normal' }, 'Normal', '__EMPTY__'],
  ])('Shift+click on %j selects its type and content', (vase, type, content) => {
    expect(vaseSelection(vase)).toEqual({ type, content });
  });

  it('uses only the answer to the latest request', () => {
    const requests = createLatestRequest();
    const first = requests.next();
    const second = requests.next();
    expect([requests.isLatest(first), requests.isLatest(second)]).toEqual([false, true]);
  });
});

describe('look-star cells', () => {
  const kinds = buildKindTable({
    plant: [{ value: 'Pea', kind: 0 }, { value: 'Lily', kind: 2 }, { value: 'Nut' }],
    item: [{ value: 'Grave', kind: 5 }],
  });
  const check = (column: number, row: number, name: string): LookStarCheck => ({ GridPos: [column, row], PacketName: name });

  it.each<[string, unknown[], string, unknown[]]>([
    ['the same kind on the cell is replaced and moves to the end', [check(1, 1, 'Nut'), check(2, 1, 'Pea')], 'Pea', [check(2, 1, 'Pea'), check(1, 1, 'Pea')]],
    ['another kind stays beside it', [check(1, 1, 'Lily')], 'Pea', [check(1, 1, 'Lily'), check(1, 1, 'Pea')]],
    ['only the first of the kind goes', [check(1, 1, 'Pea'), check(1, 1, 'Nut')], 'Unknown', [check(1, 1, 'Nut'), check(1, 1, 'Unknown')]],
    ['the same kind on another cell stays', [check(1, 2, 'Grave')], 'Grave', [check(1, 2, 'Grave'), check(1, 1, 'Grave')]],
  ])('%s', (_, checks, name, expected) => {
    const level: LevelDocument = { LookStarManager: { Open: true, Check: checks as never } };
    expect(placeLookStar(level, [1, 1], name, kinds)).toBe(true);
    expect(level.LookStarManager?.Check).toEqual(expected);
  });

  it.each<[string, LevelDocument, boolean, LevelDocument]>([
    ['place creates the manager open', {}, true, { LookStarManager: { Open: true, Check: [check(1, 1, 'Pea')] } }],
    ['a manager of another shape stays', { LookStarManager: 'x' as never }, false, { LookStarManager: 'x' as never }],
  ])('%s', (_, level, placed, expected) => {
    expect(placeLookStar(level, [1, 1], 'Pea', kinds)).toBe(placed);
    expect(level).toEqual(expected);
  });

  it.each<[LevelDocument, boolean, LevelDocument]>([
    [{}, true, { LookStarManager: { Open: true, Check: [] } }],
    [{ LookStarManager: { Check: [check(1, 1, 'Pea')] } }, false, { LookStarManager: { Check: [check(1, 1, 'Pea')], Open: false } }],
  ])('switching %j to %s', (level, open, expected) => {
    setLookStarOpen(level, open);
    expect(level).toEqual(expected);
  });

  it('offers the plant and item groups only', () => {
    const groups = [{ label: '植物卡牌', options: [] }, { label: '基础僵尸卡牌', options: [] }, { label: '更多僵尸卡牌', options: [] }, { label: '道具卡牌', options: [] }];
    expect(lookStarGroups(groups).map((group) => group.label)).toEqual(['植物卡牌', '道具卡牌']);
  });
});
