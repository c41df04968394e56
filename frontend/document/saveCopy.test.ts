import { beforeEach, describe, expect, it, vi } from 'vitest';
import { reactive, ref } from 'vue';
import { deepToRaw } from './deepToRaw';
import { knownKeyRank, scriptRunner, sortKeysHook } from './documentHooks';
import { testTemplates, useTestResources } from '../testing/fixtureResources';
import type { KeyRank } from './keyOrder';
import type { PlainObject } from './plainData';
import { copyForSave } from './saveCopy';

const ORDER = ['Name', 'Zombie', 'Weight', 'Spawn', 'Event', 'DynamicPlantfood'];

beforeEach(() => {
  vi.restoreAllMocks();
  vi.spyOn(console, 'log').mockImplementation(() => {});
  useTestResources(undefined, testTemplates(ORDER));
});

/** An editor-form level with editor-only keys, keys out of order and "__proto__" at every depth. */
function editorLevel(): PlainObject {
  const deep = JSON.parse('{"z":{"$tmp":1,"b":[{"y":1,"__proto__":{"$x":2,"k":3},"Name":"n"}],"a":2},"$top":0}');
  return {
    z: 1,
    $editorOnly: { a: 1 },
    Tutorial: { SaveKey: '', Step: [{ Condition: [{ b: 1, a: 2 }], BroadCast: { Time: 3, Text: 't', $shown: 1 } }] },
    PacketBank: {
      Method: 'Rain',
      RainPreset: { Packet: [] },
      $PresetPacket: [{ Probability: 60, Name: 'A', Deep: { $x: 1, b: { d: 1, c: 2 } } }, { Name: 'B', Probability: -1 }],
    },
    WaveManager: {
      ZombieInvisible: true,
      Wave: [
        { Spawn: [{ Num: 1, Zombie: 'Basic', $picked: true, Extra: deep }], Dynamic: { ZombiePool: [] } },
        { $note: 'x', Spawn: [{ Zombie: 'Cone', Extra: { Held: ref({ b: 1, $a: 2, a: 3 }) } }], Event: [[{ b: 1, a: 2 }]] },
      ],
    },
  };
}

async function savedThroughPlainCopy(level: PlainObject): Promise<string> {
  return JSON.stringify(await scriptRunner.runScripts(deepToRaw(level), false));
}

async function savedThroughSaveCopy(level: PlainObject, rank: KeyRank): Promise<string> {
  return JSON.stringify(await scriptRunner.runScripts(copyForSave(level, rank), false));
}

describe('copyForSave', () => {
  it.each<[string, () => KeyRank]>([
    ['the kept key order', () => knownKeyRank()],
    ['a key order other than the kept one', () => new Map([['a', 0]])],
    ['no key order yet', () => new Map()],
  ])('saves exactly as a plain copy would, copied with %s', async (_, rankForCopy) => {
    await sortKeysHook({}, false);
    const level = reactive(editorLevel());
    const before = JSON.stringify(level);
    const saved = await savedThroughSaveCopy(level, rankForCopy());
    expect(saved).toBe(await savedThroughPlainCopy(level));
    expect(saved).not.toContain('$');
    expect(saved).toContain('"__proto__":{"k":3}');
    expect(JSON.stringify(level)).toBe(before);
  });

  it('gives a copy that shares nothing with the document', async () => {
    await sortKeysHook({}, false);
    const level = editorLevel();
    const copy = copyForSave(level, knownKeyRank());
    const objectsOf = (value: unknown, found = new Set<unknown>()): Set<unknown> => {
      if (typeof value !== 'object' || value === null) return found;
      found.add(value);
      for (const member of Object.values(value)) objectsOf(member, found);
      return found;
    };
    const shared = [...objectsOf(copy)].filter((object) => objectsOf(level).has(object));
    expect(shared).toEqual([]);
  });

  it('copies a wave in order, so that the key order keeps it when a hook has added to it', async () => {
    await sortKeysHook({}, false);
    const copy = copyForSave({ WaveManager: { Wave: [{ Event: [], Spawn: [] }] } }, knownKeyRank());
    const wave = (copy.WaveManager as { Wave: PlainObject[] }).Wave[0];
    await scriptRunner.runScripts(copy, false);
    expect((copy.WaveManager as { Wave: PlainObject[] }).Wave[0]).toBe(wave);
    expect(Object.keys(wave)).toEqual(['Spawn', 'Event', 'DynamicPlantfood']);
  });

  type Wave = { Spawn: PlainObject[]; Event?: unknown[] };
  const firstWave = (level: PlainObject) => (level.WaveManager as { Wave: Wave[] }).Wave[0];
  const firstStep = (level: PlainObject) => (level.Tutorial as { Step: PlainObject[] }).Step[0];

  it.each<[string, (level: PlainObject) => void]>([
    ['nothing changed', () => {}],
    ['a number deep in a wave changed', (level) => (firstWave(level).Spawn[0].Num = 7)],
    ['a key added deep down', (level) => ((firstWave(level).Spawn[0].Extra as PlainObject).added = [1])],
    ['a key removed deep down', (level) => delete (firstWave(level).Spawn[0].Extra as PlainObject).z],
    ['a key removed and added again', (level) => {
      const spawn = firstWave(level).Spawn[0];
      const num = spawn.Num;
      delete spawn.Num;
      spawn.Num = num;
    }],
    ['an entry added to a list', (level) => firstWave(level).Spawn.push({ Zombie: 'Imp' })],
    ['a text becoming a number', (level) => (firstWave(level).Spawn[0].Zombie = 0)],
    ['an editor-only key added', (level) => (firstWave(level).Spawn[0].$picked = false)],
    ['the conditions of a step emptied', (level) => (firstStep(level).Condition = [])],
    ['a broadcast time set again', (level) => ((firstStep(level).BroadCast as PlainObject).Time = 4)],
  ])('saves exactly as a plain copy would after an earlier copy, with %s, and leaves the earlier file form as it was', async (_, change) => {
    await sortKeysHook({}, false);
    const level = editorLevel();
    const earlier = await scriptRunner.runScripts(copyForSave(level, knownKeyRank()), false);
    const earlierText = JSON.stringify(earlier);
    change(level);
    expect(await savedThroughSaveCopy(level, knownKeyRank())).toBe(await savedThroughPlainCopy(level));
    expect(JSON.stringify(earlier)).toBe(earlierText);
  });

  it('takes the copy of a part again while the part is unchanged, and copies a changed one anew', async () => {
    await sortKeysHook({}, false);
    const level = editorLevel();
    const partsOf = (copy: PlainObject) => {
      const [first, second] = (copy.WaveManager as { Wave: Wave[] }).Wave;
      return [first.Spawn, second.Event];
    };
    const [earlierSpawns, earlierEvents] = partsOf(copyForSave(level, knownKeyRank()));
    firstWave(level).Spawn[0].Num = 2;
    const [laterSpawns, laterEvents] = partsOf(copyForSave(level, knownKeyRank()));
    expect(laterSpawns).not.toBe(earlierSpawns);
    expect(laterEvents).toBe(earlierEvents);
  });
});
