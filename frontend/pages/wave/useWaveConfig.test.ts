import { enableAutoUnmount } from '@vue/test-utils';
import { ElMessage, ElMessageBox } from 'element-plus';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { defineComponent, h, nextTick } from 'vue';
import { contextManager } from '../../document/ContextManager';
import { deepToRaw } from '../../document/deepToRaw';
import type { FixedSpawn, LevelDocument, WaveEntry } from '../../document/types';
import { useConfigPage } from '../../document/useConfigPage';
import { clipboardOf } from '../../editors/Clipboard';
import { useTestResources } from '../../testing/fixtureResources';
import { silenceMessages } from '../../testing/interactions';
import { mountPage } from '../../testing/mountPage';
import { emptyWave } from './rounds';
import { useWaveConfig, type WaveConfig } from './useWaveConfig';

enableAutoUnmount(afterEach);
beforeEach(() => {
  silenceMessages('success', 'warning');
  for (const kind of ['spawn', 'dynamicSpawn', 'event']) clipboardOf(kind).clear();
});
afterEach(() => vi.restoreAllMocks());

let waves: WaveConfig;
const Section = defineComponent({
  setup() {
    waves = useWaveConfig();
    return () => null;
  },
});
const Page = defineComponent({
  setup() {
    useConfigPage(['WaveManager']);
    return () => h(Section);
  },
});

async function show(document: LevelDocument): Promise<WaveConfig> {
  useTestResources();
  await mountPage(Page, { document });
  return waves;
}

const manager = () => contextManager.context.data.WaveManager as { Wave: WaveEntry[]; FlagWaveInterval: number };
const spawn = (Zombie: string, Line = 1) => ({ Zombie, Num: 1, Line });
const wave = (...spawns: FixedSpawn[]): WaveEntry => ({ Spawn: spawns });
const answerBox = (answer: 'confirm' | 'cancel') =>
  vi.spyOn(ElMessageBox, 'confirm').mockImplementation((() => (answer === 'confirm' ? Promise.resolve('confirm') : Promise.reject('cancel'))) as never);

describe('useWaveConfig: the list', () => {
  it('fills an empty list of one round without marking a change', async () => {
    const state = await show({});
    expect(manager()).toEqual({ Wave: [], FlagWaveInterval: 1 });
    expect(contextManager.context.hasChanges).toBe(false);
    expect([state.currentWave.value, state.flagWaveInterval.value]).toEqual([null, 1]);
  });

  it('adds a wave as one round of every wave and makes it current', async () => {
    const state = await show({ WaveManager: { Wave: Array.from({ length: 30 }, emptyWave), FlagWaveInterval: 10 } });
    state.addWave();
    expect([manager().Wave.length, manager().FlagWaveInterval, state.currentWaveIndex.value]).toEqual([31, 31, 30]);
    expect(contextManager.context.hasChanges).toBe(true);
  });

  it.each([
    ['the last wave: the new last becomes current', 2, 2, 1, ['a', 'b']],
    ['another wave: the one after it becomes current', 1, 1, 1, ['a', 'c']],
  ])('removes %s', async (_case, current, position, after, left) => {
    const state = await show({ WaveManager: { Wave: [wave(spawn('a')), wave(spawn('b')), wave(spawn('c'))], FlagWaveInterval: 1 } });
    state.currentWaveIndex.value = current;
    answerBox('confirm');
    await state.removeWave(position);
    await nextTick();
    expect(manager().Wave.map((entry) => entry.Spawn?.[0].Zombie)).toEqual(left);
    expect([state.currentWaveIndex.value, manager().FlagWaveInterval]).toEqual([after, 2]);
  });

  it('removing the only wave leaves one round of nothing; cancelling changes nothing', async () => {
    const state = await show({ WaveManager: { Wave: [wave()], FlagWaveInterval: 5 } });
    answerBox('cancel');
    await state.removeWave(0);
    expect(manager().Wave).toHaveLength(1);
    vi.restoreAllMocks();
    answerBox('confirm');
    await state.removeWave(0);
    expect([manager().Wave, manager().FlagWaveInterval, state.currentWaveIndex.value]).toEqual([[], 1, 0]);
  });

  it('resets the current wave after asking, keeping the interval', async () => {
    const state = await show({ WaveManager: { Wave: [wave(spawn('a')), wave(spawn('b'))], FlagWaveInterval: 7 } });
    state.currentWaveIndex.value = 1;
    const box = answerBox('confirm');
    await state.resetWave();
    expect(box).toHaveBeenCalledWith(expect.anything(), '确认重置', expect.objectContaining({ type: 'warning' }));
    expect(manager().Wave).toEqual([wave(spawn('a')), emptyWave()]);
    expect(manager().FlagWaveInterval).toBe(7);
  });

  it('takes a regrouped list and lowers the current position into it', async () => {
    const state = await show({ WaveManager: { Wave: [wave(), wave(), wave()], FlagWaveInterval: 1 } });
    state.currentWaveIndex.value = 2;
    state.handleWaveAdjustment({ waves: [emptyWave()], interval: 4 });
    await nextTick();
    expect([manager().Wave.length, manager().FlagWaveInterval, state.currentWaveIndex.value]).toEqual([1, 4, 0]);
  });
});

describe('useWaveConfig: the spawn selection', () => {
  async function selecting(position: number) {
    const state = await show({ WaveManager: { Wave: [wave(spawn('a'), spawn('b'), spawn('c')), wave(spawn('x'))], FlagWaveInterval: 2 } });
    state.selectSpawnItem(position);
    return state;
  }
  const zombies = () => manager().Wave[0].Spawn?.map((entry) => entry.Zombie);

  it('edits the selected spawn from the form at once', async () => {
    const state = await selecting(1);
    state.handleInlineZombieChange('z');
    state.handleInlineNumChange(4);
    expect(manager().Wave[0].Spawn?.[1]).toEqual({ Zombie: 'z', Num: 4, Line: 1 });
  });

  it('moves along when a spawn before it is removed, so the next edit lands on it', async () => {
    const state = await selecting(2);
    state.removeZombieSpawn(0);
    expect(state.selectedSpawnIndex.value).toBe(1);
    state.handleInlineZombieChange('z');
    expect(zombies()).toEqual(['b', 'z']);
  });

  it.each([
    ['another wave made current', (state: WaveConfig) => (state.currentWaveIndex.value = 1)],
    ['a wave added', (state: WaveConfig) => state.addWave()],
    ['the list replaced', (state: WaveConfig) => state.handleWavesUpdated(deepToRaw(manager().Wave))],
    ['the document replaced', () => (contextManager.context.data = { WaveManager: { Wave: [wave(spawn('n'))] } })],
  ])('ends when %s, and the form edits the new-spawn preset only', async (_case, change) => {
    const state = await selecting(0);
    change(state);
    await nextTick();
    expect(state.selectedSpawnIndex.value).toBe(-1);
    state.handleInlineZombieChange('z');
    expect(JSON.stringify(manager().Wave)).not.toContain('"z"');
    expect(state.currentEditForm.value.zombie).toBe('z');
  });

  it('a second click lets go and keeps the values for the next spawn on another row', async () => {
    const state = await selecting(1);
    state.selectSpawnItem(1);
    state.addSpawnFromInline(2);
    expect(manager().Wave[0].Spawn?.[3]).toEqual({ Zombie: 'b', Num: 1, Line: 2 });
  });

  it('warns and adds nothing without a zombie', async () => {
    const state = await show({ WaveManager: { Wave: [wave()] } });
    state.addSpawnFromInline(1);
    expect(ElMessage.warning).toHaveBeenCalledWith('请先选择僵尸');
    expect(manager().Wave[0].Spawn).toEqual([]);
  });

  it('saves an override preset that goes with every later spawn', async () => {
    const state = await show({ WaveManager: { Wave: [wave()] } });
    state.handleInlineZombieChange('a');
    state.handleOverrideSave({ Hp: 500, Gone: null });
    state.addSpawnFromInline(-1);
    state.addSpawnFromInline(3);
    expect(ElMessage.success).toHaveBeenCalledWith('属性覆盖预设已保存');
    expect(manager().Wave[0].Spawn).toEqual([
      { Zombie: 'a', Num: 1, Line: -1, Override: { Hp: 500 } },
      { Zombie: 'a', Num: 1, Line: 3, Override: { Hp: 500 } },
    ]);
    expect(manager().Wave[0].Spawn?.[0].Override).not.toBe(manager().Wave[0].Spawn?.[1].Override);
  });
});

describe('useWaveConfig: copy and paste between waves', () => {
  it('appends copied spawns, pool names and events after the other wave\'s own', async () => {
    const first: WaveEntry = { Spawn: [spawn('a', 3)], Dynamic: { Point: 300, ZombiePool: ['p', 'q'] }, Event: [{ EventName: 'E', Value: { n: 1 } }] };
    const state = await show({ WaveManager: { Wave: [first, { Spawn: [spawn('b')] }] } });
    state.copyAllFixedSpawns();
    state.copyAllRandomSpawns();
    state.copyAllWaveEvents();
    state.currentWaveIndex.value = 1;
    await nextTick();
    state.previewPasteFixedSpawns();
    state.handleSpawnPasteConfirm();
    state.previewPasteRandomSpawns();
    state.handleZombiePasteConfirm();
    state.pasteWaveEvents();
    state.handleWaveEventPasteConfirm();
    expect(manager().Wave[1]).toEqual({
      Spawn: [spawn('b'), spawn('a', 3)],
      Dynamic: { Point: 200, ZombiePool: ['p', 'q'] },
      Event: [{ EventName: 'E', Value: { n: 1 } }],
    });
    expect(clipboardOf('spawn').isEmpty()).toBe(false);
  });
});

describe('useWaveConfig: the wave events', () => {
  it('copy says only "已复制", a paste says nothing, and "全部删除" empties this wave alone without asking', async () => {
    const confirm = vi.spyOn(ElMessageBox, 'confirm');
    const events = [{ EventName: 'A', Value: {} }, { EventName: 'B', Value: {} }];
    const state = await show({ WaveManager: { Wave: [{ Event: structuredClone(events) }, { Event: [{ EventName: 'C', Value: {} }] }] } });
    state.copyAllWaveEvents();
    expect(vi.mocked(ElMessage.success).mock.calls).toEqual([['已复制']]);
    state.currentWaveIndex.value = 1;
    await nextTick();
    state.pasteWaveEvents();
    expect(state.pendingPasteEvents.value).toEqual(events);
    state.handleWaveEventPasteConfirm();
    expect(manager().Wave[1].Event).toEqual([{ EventName: 'C', Value: {} }, ...events]);
    expect(ElMessage.success).toHaveBeenCalledTimes(1);
    state.clearAllWaveEvents();
    await vi.waitFor(() => expect(manager().Wave[1].Event).toEqual([]));
    expect(manager().Wave[0].Event).toEqual(events);
    expect(confirm).not.toHaveBeenCalled();
    expect(ElMessage.success).toHaveBeenCalledTimes(1);
  });

  it('edits a deep copy: cancelling leaves the event untouched', async () => {
    const state = await show({ WaveManager: { Wave: [{ Event: [{ EventName: 'A', Value: { n: 1 } }] }] } });
    state.editEventSpawn(0);
    (state.editingEventData.value.Value as { n: number }).n = 2;
    state.editEventDialogVisible.value = false;
    expect(manager().Wave[0].Event).toEqual([{ EventName: 'A', Value: { n: 1 } }]);
  });
});
