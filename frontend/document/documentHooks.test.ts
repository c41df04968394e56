import { beforeEach, describe, expect, it, vi } from 'vitest';
import * as hooks from './documentHooks';
import { documentHooks, scriptRunner, type DocumentHook } from './documentHooks';
import { useTestResources } from '../testing/fixtureResources';
import type { PlainObject } from './plainData';

beforeEach(() => {
  useTestResources();
  vi.restoreAllMocks();
  vi.spyOn(console, 'log').mockImplementation(() => {});
});

async function applied(hook: DocumentHook, document: PlainObject, isLoad: boolean): Promise<PlainObject> {
  const copy = structuredClone(document);
  await hook(copy, isLoad);
  return copy;
}

const LOAD = true;
const WORKS_BOTH_WAYS = new Set([hooks.presetPacketHook, hooks.talkHook, hooks.tutorialHook, hooks.cardRefsHook, hooks.presetKeysHook]);
const SAVE = false;
const conveyor = (preset: PlainObject, extra: PlainObject = {}) => ({
  PacketBank: { Method: 'Conveyor', ConveyorPreset: preset, ...extra },
});

describe('hook order', () => {
  it('lists the sixteen hooks in their order', () => {
    expect(documentHooks).toEqual([
      hooks.presetPacketHook,
      hooks.talkHook,
      hooks.tutorialHook,
      hooks.cardRefsHook,
      hooks.chooseDedupHook,
      hooks.zombieInvisibleHook,
      hooks.broadCastTimeHook,
      hooks.dynamicPlantfoodHook,
      hooks.rectifyHook,
      hooks.sortKeysHook,
      hooks.presetKeysHook,
      hooks.izmDropHook,
      hooks.izmCreateHook,
      hooks.fogDropHook,
      hooks.lookStarDropHook,
      hooks.emptyDynamicDropHook,
    ]);
  });
});

type HookCase = [string, DocumentHook, boolean, PlainObject, PlainObject];

const HOOK_CASES: HookCase[] = [
  // presetPacketHook
  ['pool of the conveyor', hooks.presetPacketHook, LOAD, conveyor({ Packet: [{ Name: 'A', Weight: 1 }] }),
    conveyor({ Packet: [{ Name: 'A', Weight: 1 }] }, { $PresetPacket: [{ Name: 'A', Weight: 1 }] })],
  ['pool of the rain', hooks.presetPacketHook, LOAD, { PacketBank: { Method: 'Rain', RainPreset: { Packet: [] } } },
    { PacketBank: { Method: 'Rain', RainPreset: { Packet: [] }, $PresetPacket: [] } }],
  ['no active preset', hooks.presetPacketHook, LOAD, { PacketBank: { Method: 'Choose', RainPreset: { Packet: [] } } },
    { PacketBank: { Method: 'Choose', RainPreset: { Packet: [] } } }],
  ['weight pool back to the preset', hooks.presetPacketHook, SAVE,
    conveyor({ Packet: [] }, { $PresetPacket: [{ Name: 'B', Weight: 2 }] }), conveyor({ Packet: [{ Name: 'B', Weight: 2 }] })],
  ['probability pool converted', hooks.presetPacketHook, SAVE,
    { PacketBank: { Method: 'Rain', RainPreset: {}, $PresetPacket: [{ Name: 'A', Probability: 25 }, { Name: 'B', Probability: -1 }] } },
    { PacketBank: { Method: 'Rain', RainPreset: { Packet: [{ Name: 'A', Weight: 1 }, { Name: 'B', Weight: 3 }] } } }],
  ['pool without active preset dropped', hooks.presetPacketHook, SAVE,
    { PacketBank: { Method: 'Preset', $PresetPacket: [] } }, { PacketBank: { Method: 'Preset' } }],
  ['preset cards kept without a pool', hooks.presetPacketHook, SAVE, conveyor({ Packet: [{ Name: 'A', Weight: 1 }] }),
    conveyor({ Packet: [{ Name: 'A', Weight: 1 }] })],
  // talkHook, tutorialHook
  ['missing dialogue', hooks.talkHook, LOAD, {}, { Talk: { SaveKey: '', Talk: [] } }],
  ['dialogue as a string', hooks.talkHook, LOAD, { Talk: '' }, { Talk: { SaveKey: '', Talk: [] } }],
  ['dialogue null stays', hooks.talkHook, LOAD, { Talk: null }, { Talk: null }],
  ['dialogue as a list stays', hooks.talkHook, LOAD, { Talk: [1] }, { Talk: [1] }],
  ['empty dialogue', hooks.talkHook, SAVE, { Talk: { SaveKey: 'k', Talk: [] } }, { Talk: '' }],
  ['dialogue with lines', hooks.talkHook, SAVE, { Talk: { SaveKey: '', Talk: [{ Text: 'hi' }] } },
    { Talk: { SaveKey: '', Talk: [{ Text: 'hi' }] } }],
  ['missing tutorial', hooks.tutorialHook, LOAD, { Tutorial: 3 }, { Tutorial: { SaveKey: '', Step: [] } }],
  ['empty tutorial', hooks.tutorialHook, SAVE, { Tutorial: { SaveKey: '', Step: [] } }, { Tutorial: '' }],
  // cardRefsHook
  ['bare names become objects', hooks.cardRefsHook, LOAD,
    conveyor({ PacketPrioritySpawnList: ['A'] }, { Value: ['B', { PacketName: 'C' }] }),
    conveyor({ PacketPrioritySpawnList: [{ PacketName: 'A' }] }, { Value: [{ PacketName: 'B' }, { PacketName: 'C' }] })],
  ['priority list only for the conveyor', hooks.cardRefsHook, LOAD,
    { PacketBank: { Method: 'Rain', ConveyorPreset: { PacketPrioritySpawnList: ['A'] } } },
    { PacketBank: { Method: 'Rain', ConveyorPreset: { PacketPrioritySpawnList: ['A'] } } }],
  ['plain objects become bare names', hooks.cardRefsHook, SAVE,
    conveyor({ PacketPrioritySpawnList: [{ PacketName: 'A' }] }, { Value: [{ PacketName: 'B' }, { PacketName: 'C', Override: { Hp: 1 } }] }),
    conveyor({ PacketPrioritySpawnList: ['A'] }, { Value: ['B', { PacketName: 'C', Override: { Hp: 1 } }] })],
  // chooseDedupHook
  ['repeats dropped for Choose', hooks.chooseDedupHook, SAVE,
    { PacketBank: { Method: 'Choose', Value: ['A', { PacketName: 'B', Override: { Hp: 1 } }, { PacketName: 'A' }, 'B'] } },
    { PacketBank: { Method: 'Choose', Value: ['A', { PacketName: 'B', Override: { Hp: 1 } }] } }],
  ['repeats kept for Preset', hooks.chooseDedupHook, SAVE, { PacketBank: { Method: 'Preset', Value: ['A', 'A'] } },
    { PacketBank: { Method: 'Preset', Value: ['A', 'A'] } }],
  // zombieInvisibleHook
  ['invisible creates the override', hooks.zombieInvisibleHook, SAVE, { WaveManager: { ZombieInvisible: true } },
    { WaveManager: { SpawnOverride: { Invisible: true } } }],
  ['invisible keeps a set value', hooks.zombieInvisibleHook, SAVE,
    { WaveManager: { ZombieInvisible: true, SpawnOverride: { Invisible: false } } },
    { WaveManager: { SpawnOverride: { Invisible: false } } }],
  ['visible is only removed', hooks.zombieInvisibleHook, SAVE, { WaveManager: { ZombieInvisible: false } }, { WaveManager: {} }],
  // broadCastTimeHook
  ['time dropped under conditions', hooks.broadCastTimeHook, SAVE,
    { Tutorial: { Step: [{ BroadCast: { Text: 'a', Time: 2 }, Condition: [{ Name: 'T' }] }, { BroadCast: { Text: 'b', Time: 3 }, Condition: [] }] } },
    { Tutorial: { Step: [{ BroadCast: { Text: 'a' }, Condition: [{ Name: 'T' }] }, { BroadCast: { Text: 'b', Time: 3 }, Condition: [] }] } }],
  // dynamicPlantfoodHook
  ['plant food added', hooks.dynamicPlantfoodHook, SAVE, { WaveManager: { Wave: [{}, { DynamicPlantfood: [1] }, 7] } },
    { WaveManager: { Wave: [{ DynamicPlantfood: [0, 0, 0, 0, 0, 0, 0] }, { DynamicPlantfood: [1] }, 7] } }],
  // presetKeysHook
  ['legacy conveyor preset moved', hooks.presetKeysHook, LOAD, { PacketBank: { Method: 'Conveyor', Value: [{ Interval: 5 }, 'A'] } },
    { PacketBank: { Method: 'Conveyor', Value: [], ConveyorPreset: { Interval: 5 } } }],
  ['legacy preset does not replace a set one', hooks.presetKeysHook, LOAD,
    { PacketBank: { Method: 'Conveyor', Value: [{ Interval: 5 }], ConveyorPreset: { Interval: 1 } } },
    { PacketBank: { Method: 'Conveyor', Value: [], ConveyorPreset: { Interval: 1 } } }],
  ['lower-case method not moved', hooks.presetKeysHook, LOAD, { PacketBank: { Method: 'conveyor', Value: [{ Interval: 5 }] } },
    { PacketBank: { Method: 'conveyor', Value: [{ Interval: 5 }] } }],
  ['Choose keeps the type', hooks.presetKeysHook, SAVE,
    { PacketBank: { Method: 'Choose', Type: 'All', ConveyorPreset: {}, RainPreset: {} } }, { PacketBank: { Method: 'Choose', Type: 'All' } }],
  ['Rain keeps the rain', hooks.presetKeysHook, SAVE,
    { PacketBank: { Method: 'Rain', Type: 'All', ConveyorPreset: {}, RainPreset: {} } }, { PacketBank: { Method: 'Rain', RainPreset: {} } }],
  ['Preset keeps none', hooks.presetKeysHook, SAVE, { PacketBank: { Method: 'Preset', Type: 'All', RainPreset: {} } },
    { PacketBank: { Method: 'Preset' } }],
  ['no method keeps all', hooks.presetKeysHook, SAVE, { PacketBank: { Type: 'All', RainPreset: {} } },
    { PacketBank: { Type: 'All', RainPreset: {} } }],
  // izmDropHook, izmCreateHook
  ['I-zombie settings dropped', hooks.izmDropHook, SAVE, { FinishMethod: 'Vase', IZMManager: { Shuffle: true } }, { FinishMethod: 'Vase' }],
  ['I-zombie settings kept', hooks.izmDropHook, SAVE, { FinishMethod: 'IZM', IZMManager: { Shuffle: false } },
    { FinishMethod: 'IZM', IZMManager: { Shuffle: false } }],
  ['I-zombie settings created', hooks.izmCreateHook, LOAD, { FinishMethod: 'IZM' }, { FinishMethod: 'IZM', IZMManager: { Shuffle: true } }],
  ['I-zombie null stays', hooks.izmCreateHook, LOAD, { FinishMethod: 'IZM', IZMManager: null }, { FinishMethod: 'IZM', IZMManager: null }],
  ['lower-case mode creates nothing', hooks.izmCreateHook, LOAD, { FinishMethod: 'izm' }, { FinishMethod: 'izm' }],
  // fogDropHook, lookStarDropHook, emptyDynamicDropHook
  ['fog off dropped', hooks.fogDropHook, SAVE, { FogManager: { Open: false, BeginColumn: 4.5 } }, {}],
  ['fog on kept', hooks.fogDropHook, SAVE, { FogManager: { Open: true, BeginColumn: 4.5 } }, { FogManager: { Open: true, BeginColumn: 4.5 } }],
  ['star-gazing off dropped', hooks.lookStarDropHook, SAVE, { LookStarManager: { Open: 1, Check: [] } }, {}],
  ['star-gazing on kept', hooks.lookStarDropHook, SAVE, { LookStarManager: { Open: true } }, { LookStarManager: { Open: true } }],
  ['empty random pool dropped', hooks.emptyDynamicDropHook, SAVE,
    { WaveManager: { Wave: [{ Dynamic: { Point: 200, ZombiePool: [] } }, { Dynamic: { Point: 1, ZombiePool: ['A'] } }] } },
    { WaveManager: { Wave: [{}, { Dynamic: { Point: 1, ZombiePool: ['A'] } }] } }],
];

describe('each hook', () => {
  it.each(HOOK_CASES)('%s', async (_, hook, isLoad, before, after) => {
    expect(await applied(hook, before, isLoad)).toEqual(after);
  });

  it.each(HOOK_CASES.filter(([, hook]) => !WORKS_BOTH_WAYS.has(hook)))(
    '%s: nothing in the other direction',
    async (_, hook, isLoad, before) => {
      expect(await applied(hook, before, !isLoad)).toEqual(before);
    },
  );
});

describe('rectifyHook', () => {
  it('writes the letter case of the option and template entries and logs each change', async () => {
    const log = vi.spyOn(console, 'log').mockImplementation(() => {});
    const document = {
      HomeWorld: 'egypt',
      FinishMethod: 'izm',
      Reward: { RewardType: 'COIN' },
      SunManager: { MovingMethod: 'sky' },
      PacketBank: { Method: 'Choose' },
    };
    await hooks.rectifyHook(document, LOAD);
    expect(document).toEqual({
      HomeWorld: 'Egypt',
      FinishMethod: 'IZM',
      Reward: { RewardType: 'Coin' },
      SunManager: { MovingMethod: 'Sky' },
      PacketBank: { Method: 'Choose' },
    });
    expect(log.mock.calls.map((call) => call.join(' '))).toEqual([
      '正在应用 rectify 映射转换...',
      'Rectify mapping: HomeWorld "egypt" -> "Egypt"',
      'Rectify mapping: FinishMethod "izm" -> "IZM"',
      'Rectify mapping: Reward.RewardType "COIN" -> "Coin"',
      'Rectify mapping: SunManager.MovingMethod "sky" -> "Sky"',
      'Rectify 映射转换完成',
    ]);
  });

  it('skips unknown values and values that are not strings, and reports a failed lookup', async () => {
    const document = { HomeWorld: 'Atlantis', FinishMethod: 3 };
    await hooks.rectifyHook(document, LOAD);
    expect(document).toEqual({ HomeWorld: 'Atlantis', FinishMethod: 3 });

    useTestResources(null);
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    await hooks.rectifyHook({ HomeWorld: 'egypt' }, LOAD);
    expect(error).toHaveBeenCalledWith('Rectify 映射转换失败:', 'host bridge unavailable');
  });
});

describe('runScripts', () => {
  it('loads in reverse order: the legacy preset moves before its pool is taken, the case is fixed after', async () => {
    const document = {
      FinishMethod: 'izm',
      PacketBank: { Method: 'Conveyor', Value: [{ Packet: [{ Name: 'A', Weight: 1 }], PacketPrioritySpawnList: ['B'] }] },
    };
    await scriptRunner.runScripts(document, LOAD);
    expect(document).toEqual({
      FinishMethod: 'IZM',
      Talk: { SaveKey: '', Talk: [] },
      Tutorial: { SaveKey: '', Step: [] },
      PacketBank: {
        Method: 'Conveyor',
        Value: [],
        ConveyorPreset: { Packet: [{ Name: 'A', Weight: 1 }], PacketPrioritySpawnList: [{ PacketName: 'B' }] },
        $PresetPacket: [{ Name: 'A', Weight: 1 }],
      },
    });
  });

  it('loads chosen cards as objects and saves each card once', async () => {
    const bank = { Method: 'Choose', Value: ['A', { PacketName: 'B', Override: { Hp: 1 } }, 'A'] };
    const document = await scriptRunner.runScripts({ PacketBank: structuredClone(bank) }, LOAD);
    expect(document.PacketBank.Value).toEqual([{ PacketName: 'A' }, { PacketName: 'B', Override: { Hp: 1 } }, { PacketName: 'A' }]);
    await scriptRunner.runScripts(document, SAVE);
    expect(document.PacketBank.Value).toEqual(['A', { PacketName: 'B', Override: { Hp: 1 } }]);
  });

  it('saves {} to empty dialogue and tutorial texts', async () => {
    expect(await scriptRunner.runScripts({ Talk: { SaveKey: '', Talk: [] }, Tutorial: { SaveKey: '', Step: [] } }, SAVE)).toEqual({
      Talk: '',
      Tutorial: '',
    });
  });

  it('goes on after a failing hook but rejects a save whose pool could not be converted', async () => {
    useTestResources(null);
    vi.spyOn(console, 'error').mockImplementation(() => {});
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    const document = {
      FogManager: { Open: false },
      PacketBank: { Method: 'Rain', RainPreset: {}, $PresetPacket: [{ Name: '#t', Probability: 50 }] },
    };
    await expect(scriptRunner.runScripts(document, SAVE)).rejects.toThrow('概率配置转换为权重配置失败: host bridge unavailable');
    expect(document).toEqual({ PacketBank: { Method: 'Rain', RainPreset: {} } });
  });

  it('never lets an editor-only key through a save', async () => {
    const document = { $Top: 1, Wave: [{ Override: { $Hp: 2, Hp: 3 } }] };
    expect(await scriptRunner.runScripts(document, SAVE)).toEqual({ Wave: [{ Override: { Hp: 3 } }] });
  });
});
