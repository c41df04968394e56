import { ElMessage, ElMessageBox } from 'element-plus';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { contextManager } from '../document/ContextManager';
import { callsOf, installFakeHost } from '../testing/fakeHost';
import { useSnapshotSlot } from './useSnapshotSlot';

const stored = {
  data: { LevelName: 'stored', PacketBank: { $PresetPacket: [{ PacketName: 'a' }] } },
  fileName: 'a.json',
  filePath: '/levels/a.json',
  hasChanges: false,
  loading: false,
};

let confirm: ReturnType<typeof vi.fn>;

beforeEach(() => {
  vi.spyOn(ElMessage, 'success').mockImplementation((() => undefined) as never);
  vi.spyOn(ElMessage, 'error').mockImplementation((() => undefined) as never);
  confirm = vi.fn().mockResolvedValue('confirm');
  vi.spyOn(ElMessageBox, 'confirm').mockImplementation(confirm as never);
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
  contextManager.context.data = { LevelName: 'current' };
  contextManager.updateFileInfo('b.json', '/levels/b.json');
  contextManager.resetChanges();
});

afterEach(() => {
  vi.restoreAllMocks();
  delete window.hostBridge;
});

async function loadedSlot(slot: unknown) {
  const invoke = installFakeHost({ load_config_snapshot: () => slot, save_config_snapshot: () => null });
  const snapshot = useSnapshotSlot();
  await snapshot.loadSnapshot();
  return { invoke, snapshot };
}

describe('useSnapshotSlot', () => {
  it('restores the stored document as it is, marked as changed', async () => {
    const { snapshot } = await loadedSlot(stored);
    await snapshot.restoreSnapshot();
    expect(confirm).toHaveBeenCalledWith(expect.objectContaining({ children: '恢复快照将丢失当前记录，是否继续？' }), '确认读取快照', expect.anything());
    expect(contextManager.context.data).toEqual(stored.data);
    expect(contextManager.context).toMatchObject({ fileName: 'a.json', filePath: '/levels/a.json', hasChanges: true });
    expect(ElMessage.success).toHaveBeenCalledWith('配置快照已恢复');
  });

  it.each([
    ['the numbers its file holds, so that saving over that file asks', [{ filePath: '/levels/a.json', count: 1, examples: [{ path: 'a', literal: '1e400' }] }]],
    ['none when an older slot names none', undefined],
  ])('restores %s', async (_what, inexactNumbers) => {
    contextManager.context.inexactNumbers = [{ filePath: '/levels/b.json', count: 1, examples: [] }];
    const { snapshot } = await loadedSlot({ ...stored, inexactNumbers });
    await snapshot.restoreSnapshot();
    expect(contextManager.context.inexactNumbers).toEqual(inexactNumbers ?? []);
  });

  it('reports a slot without a document as a failure and changes nothing', async () => {
    const { snapshot } = await loadedSlot({ fileName: 'a.json', filePath: '/levels/a.json' });
    await snapshot.restoreSnapshot();
    expect(ElMessage.success).not.toHaveBeenCalled();
    expect(ElMessage.error).toHaveBeenCalledWith('读取快照失败: 快照中没有关卡数据');
    expect(contextManager.context).toMatchObject({ fileName: 'b.json', hasChanges: false });
  });

  it.each([null, 'text', [1]])('holds no snapshot for the answer %j', async (answer) => {
    const { snapshot } = await loadedSlot(answer);
    expect(snapshot.hasSnapshot.value).toBe(false);
    await snapshot.restoreSnapshot();
    expect(confirm).not.toHaveBeenCalled();
  });

  it('asks before overwriting only when a snapshot is held', async () => {
    const { invoke, snapshot } = await loadedSlot(null);
    await snapshot.saveSnapshot();
    expect(confirm).not.toHaveBeenCalled();
    expect(callsOf(invoke, 'save_config_snapshot')).toEqual([{ snapshot: expect.objectContaining({ fileName: 'b.json' }) }]);
    confirm.mockRejectedValueOnce('cancel');
    await snapshot.saveSnapshot();
    expect(confirm).toHaveBeenCalledTimes(1);
    expect(callsOf(invoke, 'save_config_snapshot')).toHaveLength(1);
  });
});
