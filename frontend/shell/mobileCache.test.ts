import { afterEach, describe, expect, it, vi } from 'vitest';
import { CACHE_INTERVAL_MS, createCacheWriter } from './mobileCache';

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

function writer(document: { value: unknown }, changed: { value: boolean }) {
  const save = vi.fn().mockResolvedValue(null);
  const cache = createCacheWriter({
    hasChanges: () => changed.value,
    fetchData: async () => structuredClone(document.value),
    save,
  });
  return { cache, save };
}

describe('createCacheWriter', () => {
  it('writes every interval while changed, and only a text that differs from the last', async () => {
    vi.useFakeTimers();
    const document = { value: { LevelName: 'a' } as unknown };
    const changed = { value: false };
    const { cache, save } = writer(document, changed);
    cache.start();
    await vi.advanceTimersByTimeAsync(CACHE_INTERVAL_MS);
    expect(save).not.toHaveBeenCalled();
    changed.value = true;
    await vi.advanceTimersByTimeAsync(CACHE_INTERVAL_MS);
    expect(save).toHaveBeenCalledWith({ LevelName: 'a' });
    await vi.advanceTimersByTimeAsync(CACHE_INTERVAL_MS * 3);
    expect(save).toHaveBeenCalledTimes(1);
    document.value = { LevelName: 'b' };
    await vi.advanceTimersByTimeAsync(CACHE_INTERVAL_MS);
    expect(save).toHaveBeenCalledTimes(2);
    cache.stop();
    document.value = { LevelName: 'c' };
    await vi.advanceTimersByTimeAsync(CACHE_INTERVAL_MS * 2);
    expect(save).toHaveBeenCalledTimes(2);
  });

  it('tries again after a failed write', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const { cache, save } = writer({ value: { LevelName: 'a' } }, { value: true });
    save.mockRejectedValueOnce('保存缓存失败: disk full');
    await cache.tick();
    expect(console.warn).toHaveBeenCalledWith('缓存写入失败（已忽略）:', '保存缓存失败: disk full');
    await cache.tick();
    expect(save).toHaveBeenCalledTimes(2);
  });
});
