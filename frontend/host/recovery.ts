import { invoke, writtenText } from './invoke';

// The host keeps one recovery copy of the window's unsaved document in its own memory: it
// outlives the page when the page's process dies, and the reloaded page takes it back.

/** Hands the host the copy to keep (a JSON text, in pieces to be joined), or null when there is nothing to recover. */
export function keepRecoveryCopy(copy: readonly string[] | null): Promise<unknown> {
  return invoke('bridge|keep_recovery_copy', { copy: copy === null ? null : writtenText(copy) });
}

/** The copy the host keeps for this window, or null. */
export function takeRecoveryCopy(): Promise<unknown> {
  return invoke('bridge|take_recovery_copy');
}
