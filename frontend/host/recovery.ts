import { invoke, writtenText } from './invoke';

// The host keeps one recovery copy of the window's unsaved document in its own memory: it
// outlives the page when the page's process dies, and the reloaded page takes it back.

/**
 * Hands the host the copy to keep (a JSON text, in pieces to be joined) of the document's
 * `revision`, or null when there is nothing to recover. The host keeps no copy of a revision it
 * has saved since.
 */
export function keepRecoveryCopy(copy: readonly string[] | null, revision?: number): Promise<unknown> {
  if (copy === null) return invoke('bridge|keep_recovery_copy', { copy: null });
  return invoke('bridge|keep_recovery_copy', { copy: writtenText(copy), revision });
}

/** The copy the host keeps for this window, or null. */
export function takeRecoveryCopy(): Promise<unknown> {
  return invoke('bridge|take_recovery_copy');
}
