import { beforeEach, describe, expect, it, vi } from 'vitest';
import { isReactive, reactive } from 'vue';
import { ContextManager } from './ContextManager';
import { keyRank } from './documentHooks';
import { followCopiesTakenAhead, takeOffersAhead } from './keptCopies';
import type { PlainObject } from './plainData';
import type { LevelDocument } from './types';
import fullLevelText from './fixtures/level-full.json?raw';
import { testTemplates, useTestResources } from '../testing/fixtureResources';

const ORDER = ['LevelName', 'Description', 'Name', 'Method', 'Zombie', 'Num', 'Line', 'Weight'];

let store: ContextManager;
let log: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  vi.restoreAllMocks();
  log = vi.spyOn(console, 'log').mockImplementation(() => {});
  useTestResources(undefined, testTemplates(ORDER));
  store = new ContextManager();
});

describe('mergeData', () => {
  it('starts empty and untitled', () => {
    expect(store.context).toEqual({ data: {}, fileName: '未命名文件', filePath: null, hasChanges: false, loading: false, inexactNumbers: [] });
    expect(isReactive(store.context)).toBe(true);
  });

  it('replaces the document on a full merge, marks it changed and keeps the file information', async () => {
    store.updateFileInfo('a.json', '/docs/a.json');
    const result = await store.mergeData({}, true);
    expect(result).toEqual({ Talk: { SaveKey: '', Talk: [] }, Tutorial: { SaveKey: '', Step: [] } });
    expect(store.context).toMatchObject({ fileName: 'a.json', filePath: '/docs/a.json', hasChanges: true });
    expect(log).toHaveBeenCalledWith('ContextManager: mergeData called', { full: true });
    expect(log).toHaveBeenCalledWith('发生修改');
    store.resetChanges();
    expect(store.context.hasChanges).toBe(false);
    expect(log).toHaveBeenLastCalledWith('重置状态');
  });

  it('replaces only the given top-level keys on a partial merge', async () => {
    await store.mergeData({ LevelName: 'old', Talk: { SaveKey: 'k', Talk: [{ Text: 'hi' }] } }, true);
    const talk = store.context.data.Talk;
    store.resetChanges();
    await store.mergeData({ LevelName: 'new' });
    expect(store.context.data).toEqual({
      LevelName: 'new',
      Talk: { SaveKey: 'k', Talk: [{ Text: 'hi' }] },
      Tutorial: { SaveKey: '', Step: [] },
    });
    expect(store.context.data.Talk).toStrictEqual(talk);
    expect(store.context.hasChanges).toBe(true);

    await store.mergeData({ LevelName: 'x' }, true, { skipHook: true });
    await store.mergeData({ Description: 'd' });
    expect(store.context.data).toEqual({ LevelName: 'x', Description: 'd' });
  });

  it('takes the data as stored when told to skip the hooks', async () => {
    const snapshot = { PacketBank: { Method: 'Rain', $PresetPacket: [{ Name: 'A', Probability: 5 }] }, Talk: '' };
    await store.mergeData(snapshot, true, { skipHook: true });
    expect(store.context.data).toEqual(snapshot);
  });

  it('copies its input, reactive or not, and reads null as {}', async () => {
    const input = reactive({ LevelName: 'a', Reward: { RewardType: 'Coin' } });
    await store.mergeData(input, true);
    input.Reward.RewardType = 'Noone';
    expect(store.context.data.Reward).toEqual({ RewardType: 'Coin' });
    await store.mergeData(null, true);
    expect(Object.keys(store.context.data)).toEqual(['Tutorial', 'Talk']);
  });
});

describe('fetchData', () => {
  it('round-trips a level that uses every section', async () => {
    await store.mergeData(JSON.parse(fullLevelText), true);
    const data = store.context.data;
    const bank = data.PacketBank!;
    expect(bank.$PresetPacket).toStrictEqual(bank.ConveyorPreset!.Packet);
    expect(bank.Value).toEqual([{ PacketName: 'Sunflower' }, { PacketName: 'Wallnut', Override: { Hp: 2 } }]);
    expect(bank.ConveyorPreset!.PacketPrioritySpawnList![0]).toEqual({ PacketName: 'Peashooter' });
    expect(Object.keys(data)).toContain('__proto__');

    const saved = JSON.stringify(await store.fetchData());
    expect(saved).toBe(JSON.stringify(JSON.parse(fullLevelText)));
    expect(JSON.stringify(await store.fetchData())).toBe(saved);
    expect(store.context.data.PacketBank!.$PresetPacket).toBeDefined();
  });

  it('gives equal results twice and works on a copy taken at once', async () => {
    await store.mergeData({ PacketBank: { Method: 'Rain', RainPreset: {} }, FogManager: { Open: false } }, true);
    store.context.data.PacketBank!.$PresetPacket = [{ Name: 'A', Probability: 60 }, { Name: 'B', Probability: -1 }];
    const before = JSON.stringify(store.context.data);
    const pending = store.fetchData();
    store.context.data.LevelName = 'edited meanwhile';
    const first = await pending;
    expect(first).toEqual({
      PacketBank: { Method: 'Rain', RainPreset: { Packet: [{ Name: 'A', Weight: 3 }, { Name: 'B', Weight: 2 }] } },
      Talk: '',
      Tutorial: '',
    });
    delete store.context.data.LevelName;
    expect(JSON.stringify(store.context.data)).toBe(before);
    expect(await store.fetchData()).toEqual(first);
  });

  type Spawns = { WaveManager: { Wave: { Spawn: PlainObject[] }[] } };
  const spawnsOf = (level: object) => (level as Spawns).WaveManager.Wave[0].Spawn;

  it.each<[string, string, (document: LevelDocument) => void, boolean]>([
    ['its parts in file form', '{"Zombie":"Basic","Num":1,"Other":2}', () => {}, true],
    ['keys out of order', '{"Num":1,"Zombie":"Basic","Extra":{"b":1,"a":[{"d":1,"c":2}]}}', () => {}, true],
    ['an editor-only key', '{"Zombie":"Basic","$picked":true}', () => {}, false],
    ['a value edited since opening', '{"Zombie":"Basic","Num":1}', (document) => (spawnsOf(document)[0].Num = 5), false],
  ])('saves a level opened from a file with %s exactly as a copy would, taking the parts the file holds in file form', async (_, spawn, edit, taken) => {
    await keyRank();
    const text = `{"LevelName":"a","WaveManager":{"Wave":[{"Spawn":[${spawn}]}]}}`;
    const saved = async (fromFile: boolean, takenAhead = false) => {
      const file = JSON.parse(text);
      await store.mergeData(file, true, { fromFile });
      if (takenAhead) await takeOffersAhead(await keyRank());
      edit(store.context.data);
      const fileForm = await store.fetchData();
      return { text: JSON.stringify(fileForm), taken: spawnsOf(fileForm) === spawnsOf(file) };
    };
    const copied = await saved(false);
    const opened = await saved(true);
    expect(opened).toEqual({ text: copied.text, taken });
    expect(await saved(true, true)).toEqual(opened);
    expect(copied.taken).toBe(false);
  });

  it('stops taking the parts of a file ahead once another document replaces it', async () => {
    const rank = await keyRank();
    await store.mergeData(JSON.parse('{"WaveManager":{"Wave":[{"Spawn":[{"Zombie":"z","Num":1}]}]}}'), true, { fromFile: true });
    const walk = takeOffersAhead(rank);
    const followed = vi.fn();
    followCopiesTakenAhead(followed);
    await store.mergeData({ LevelName: '新关卡' }, true);
    await walk;
    expect(followed).not.toHaveBeenCalled();
  });

  it('rejects when the card pool cannot be converted, and leaves the document alone', async () => {
    await store.mergeData({ PacketBank: { Method: 'Rain', RainPreset: {} } }, true);
    store.context.data.PacketBank!.$PresetPacket = [{ Name: '#t', Probability: 60 }];
    useTestResources(null);
    vi.spyOn(console, 'error').mockImplementation(() => {});
    await expect(store.fetchData()).rejects.toThrow('概率配置转换为权重配置失败: host bridge unavailable');
    expect(store.context.data.PacketBank!.$PresetPacket).toEqual([{ Name: '#t', Probability: 60 }]);
  });
});

describe('state', () => {
  it('hands out a deep copy of all six fields', async () => {
    await store.mergeData({ LevelName: 'a' }, true, { skipHook: true });
    store.updateFileInfo('a.json', 'C:\\a.json');
    store.setLoading(true);
    const inexactNumbers = [{ filePath: 'C:\\a.json', count: 1, examples: [{ path: 'Big', literal: '1e400' }] }];
    store.context.inexactNumbers = inexactNumbers;
    const snapshot = store.getSnapshot();
    expect(snapshot).toEqual({ data: { LevelName: 'a' }, fileName: 'a.json', filePath: 'C:\\a.json', hasChanges: true, loading: true, inexactNumbers });
    expect(isReactive(snapshot)).toBe(false);
    snapshot.data.LevelName = 'b';
    expect(store.context.data.LevelName).toBe('a');
  });

  it('keeps a copy of the state that later edits, at any depth, leave as it was', async () => {
    await store.mergeData({ LevelName: 'a', WaveManager: { Wave: [{ Spawn: [{ Type: 'z', Row: 1 }] }] } }, true, { skipHook: true });
    store.context.inexactNumbers = [{ filePath: null, count: 1, examples: [{ path: 'Big', literal: '1e400' }] }];
    const kept = store.keptState();
    const text = JSON.stringify(kept);
    expect(kept).toEqual(store.getSnapshot());
    store.context.data.LevelName = 'b';
    (store.context.data.WaveManager as { Wave: { Spawn: { Row: number }[] }[] }).Wave[0].Spawn[0].Row = 5;
    store.context.inexactNumbers![0].count = 2;
    store.updateFileInfo('b.json', null);
    expect(JSON.stringify(kept)).toBe(text);
  });
});
