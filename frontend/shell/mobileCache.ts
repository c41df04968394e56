// The Android cache: while there are unsaved changes, the file form of the document is written
// to the host every five seconds, unless it equals what was written last.
import { repeatingTask } from '../common/repeatingTask';

export const CACHE_INTERVAL_MS = 5000;

export interface CacheSource {
  hasChanges(): boolean;
  fetchData(): Promise<unknown>;
  save(data: unknown): Promise<unknown>;
}

export function createCacheWriter(source: CacheSource) {
  let lastCacheText: string | undefined;

  async function tick(): Promise<void> {
    if (!source.hasChanges()) return;
    try {
      const data = await source.fetchData();
      const text = JSON.stringify(data);
      if (text === lastCacheText) return;
      await source.save(data);
      lastCacheText = text;
    } catch (error) {
      console.warn('缓存写入失败（已忽略）:', error);
    }
  }

  return { tick, ...repeatingTask(tick, CACHE_INTERVAL_MS) };
}
