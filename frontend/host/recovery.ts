import { invoke, writtenText } from './invoke';

/** The state of the open document as the host is told of it with a copy or a save. */
export interface DocumentState {
  revision: number;
  identity: number;
}

// The host keeps one recovery copy of the window's unsaved document in its own memory: it
// outlives the page when the page's process dies, and the reloaded page takes it back. What the
// host keeps and hands back after a save is said in the host's RecoveryCopyStore.

/**
 * Hands the host the copy to keep (a JSON text, in pieces to be joined) of the document in
 * `state`, or null when there is nothing to recover.
 */
export function keepRecoveryCopy(copy: readonly string[] | null, state?: DocumentState): Promise<unknown> {
  if (copy === null) return invoke('bridge|keep_recovery_copy', { copy: null });
  return invoke('bridge|keep_recovery_copy', { copy: writtenText(copy), ...state });
}

/** The copy the host keeps for this window, `{copy, savedTo?}`, or null. */
export function takeRecoveryCopy(): Promise<unknown> {
  return invoke('bridge|take_recovery_copy');
}

/**
 * Tells the host that the copy this page took is in its document now: from then on closing the
 * window is the page's to guard, as for any unsaved edits.
 */
export function noteRecoveryCopyRestored(): Promise<unknown> {
  return invoke('bridge|recovery_copy_restored');
}
