// The recovery copy of the unsaved document: while there are unsaved changes, the whole store
// goes to the host every two seconds unless it equals what went last, and nothing once they
// are saved, so a page reloaded after its process died brings the edits back.
import { isPlainObject } from '../document/plainData';
import type { DocumentContext } from '../document/types';

export const RECOVERY_INTERVAL_MS = 2000;

export interface RecoverySource {
  hasChanges(): boolean;
  snapshot(): DocumentContext;
  keep(copy: string | null): Promise<unknown>;
}

export function createRecoveryWriter(source: RecoverySource) {
  let lastKept: string | null = null;
  let timer: ReturnType<typeof setInterval> | undefined;

  async function tick(): Promise<void> {
    try {
      const copy = source.hasChanges() ? JSON.stringify(source.snapshot()) : null;
      if (copy === lastKept) return;
      await source.keep(copy);
      lastKept = copy;
    } catch (error) {
      console.warn('保存恢复副本失败（已忽略）:', error);
    }
  }

  function start(): void {
    if (timer === undefined) timer = setInterval(() => void tick(), RECOVERY_INTERVAL_MS);
  }

  function stop(): void {
    if (timer !== undefined) clearInterval(timer);
    timer = undefined;
  }

  return { tick, start, stop };
}

/** The store a kept copy holds, or null when it holds no document. */
export function readRecoveryCopy(kept: unknown): DocumentContext | null {
  if (typeof kept !== 'string') return null;
  let parsed: unknown;
  try {
    parsed = JSON.parse(kept);
  } catch {
    return null;
  }
  if (!isPlainObject(parsed) || !isPlainObject(parsed.data) || typeof parsed.fileName !== 'string') return null;
  const filePath = typeof parsed.filePath === 'string' ? parsed.filePath : null;
  return { ...(parsed as unknown as DocumentContext), filePath };
}
