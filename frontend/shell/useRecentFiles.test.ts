import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { callsOf, installFakeHost } from '../testing/fakeHost';
import { useRecentFiles } from './useRecentFiles';

beforeEach(() => {
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
});

afterEach(() => {
  vi.restoreAllMocks();
  delete window.hostBridge;
});

function host(stored: () => unknown) {
  return installFakeHost({ load_user_config: stored, save_user_config: () => null });
}

describe('useRecentFiles', () => {
  it('writes an empty list on first start and cleans a stored list once', async () => {
    let invoke = host(() => null);
    let recent = useRecentFiles();
    await recent.loadRecentFiles();
    expect(callsOf(invoke, 'save_user_config')).toEqual([{ config: { recentFiles: [] } }]);

    invoke = host(() => ({ recentFiles: ['a', 'a', '', 3], skipUpdateUntil: 'T' }));
    recent = useRecentFiles();
    await recent.loadRecentFiles();
    expect(recent.recentFileList.value).toEqual(['a']);
    expect(callsOf(invoke, 'save_user_config')).toEqual([{ config: { recentFiles: ['a'], skipUpdateUntil: 'T' } }]);

    invoke = host(() => ({ recentFiles: ['a'] }));
    await useRecentFiles().loadRecentFiles();
    expect(callsOf(invoke, 'save_user_config')).toHaveLength(0);
  });

  it('re-reads the configuration before each write so other keys survive', async () => {
    let stored: Record<string, unknown> = { recentFiles: ['a'] };
    const invoke = host(() => stored);
    const recent = useRecentFiles();
    await recent.loadRecentFiles();
    stored = { recentFiles: ['a'], skipUpdateUntil: 'T' };
    await recent.addRecentFile('b');
    await recent.removeRecentFile('missing');
    await recent.removeRecentFile('a');
    expect(callsOf(invoke, 'save_user_config')).toEqual([
      { config: { recentFiles: ['b', 'a'], skipUpdateUntil: 'T' } },
      { config: { recentFiles: ['b'], skipUpdateUntil: 'T' } },
    ]);
  });

  it('never writes over a configuration that cannot be read', async () => {
    const invoke = host(() => Promise.reject('读取用户配置失败: expected value at line 1'));
    const recent = useRecentFiles();
    await recent.loadRecentFiles();
    await recent.addRecentFile('/levels/a.json');
    expect(recent.recentFileList.value).toEqual(['/levels/a.json']);
    expect(callsOf(invoke, 'save_user_config')).toHaveLength(0);
    expect(console.error).toHaveBeenCalledWith('加载最近文件列表失败:', expect.anything());
  });
});
