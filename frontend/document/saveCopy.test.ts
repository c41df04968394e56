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
    const spawn = (copy.WaveManager as { Wave: { Spawn: PlainObject[] }[] }).Wave[0].Spawn[0];
    (spawn.Extra as PlainObject).added = true;
    expect(JSON.stringify(level)).toBe(JSON.stringify(editorLevel()));
  });

  it('copies a wave in order, so that the key order keeps it when a hook has added to it', async () => {
    await sortKeysHook({}, false);
    const copy = copyForSave({ WaveManager: { Wave: [{ Event: [], Spawn: [] }] } }, knownKeyRank());
    const wave = (copy.WaveManager as { Wave: PlainObject[] }).Wave[0];
    await scriptRunner.runScripts(copy, false);
    expect((copy.WaveManager as { Wave: PlainObject[] }).Wave[0]).toBe(wave);
    expect(Object.keys(wave)).toEqual(['Spawn', 'Event', 'DynamicPlantfood']);
  });
});
