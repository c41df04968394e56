// The recovery copy of the unsaved document: while there are unsaved changes, the whole store
// goes to the host every two seconds when its version moved since the last copy, and nothing
// once they are saved, so a page reloaded after its process died brings the edits back. Each
// copy is taken at once from the store as it stands, in a form later edits cannot change, and is
// then written out in slices between which the page goes on answering: edits made meanwhile go
// into the next copy, so the host's copy trails the document by one tick and one writing however
// fast the user types. The copy stays in the pieces it was written in, handed over without being
// joined. A copy of megabytes may take the host longer than two seconds to take in on a busy
// machine: no tick starts while one still hands a copy over.
// When the document is saved or another takes its place, the host lets its copy go at once, and a
// copy still being written from the document before is never handed over: a page that dies then
// is never reloaded with edits that were saved or that the user chose to drop.
import { stringifyInSlices } from '../common/jsonInSlices';
import { repeatingTask } from '../common/repeatingTask';
import { lastPathComponent } from '../document/paths';
import { isRecord } from '../document/plainData';
import type { DocumentState } from '../host/recovery';
import type { DocumentContext } from '../document/types';

export const RECOVERY_INTERVAL_MS = 2000;

export interface RecoverySource {
  hasChanges(): boolean;
  /** Moves whenever the store may have: the document's revision and the file it belongs to. */
  version(): string;
  /** The document's state, which the host compares with the states it saved. */
  state(): DocumentState;
  /** A copy of the store as it stands that later edits cannot change: its JSON text is the copy. */
  store(): object;
  /** Hands over the copy of `state`, its JSON text in pieces to be joined, or null for none. */
  keep(copy: readonly string[] | null, state?: DocumentState): Promise<unknown>;
}

function warnOfFailure(error: unknown): void {
  console.warn('保存恢复副本失败（已忽略）:', error);
}

export function createRecoveryWriter(source: RecoverySource) {
  let lastVersion: string | null = null;
  // What the page believes the host holds changes only with the host's answers, which come back
  // in the order the calls were made: only the answer to the last call sent tells it. The host
  // may still hold the copy a reloaded page was brought back from.
  let hostMayHold = true;
  // A let-go the host did not take: the next tick sends it again.
  let letGoFailed = false;
  let handingOver = false;
  // Counts the copies let go: a copy taken before the last one is stale.
  let letGoes = 0;
  // Numbers the calls to the host; the number of the let-go on its way, or 0.
  let sent = 0;
  let letGoOnItsWay = 0;

  /** Hands the host a copy (or none); true when no later call was sent meanwhile. */
  async function send(copy: readonly string[] | null, state?: DocumentState): Promise<boolean> {
    const call = ++sent;
    await (copy === null ? source.keep(null) : source.keep(copy, state));
    return call === sent;
  }

  async function tick(): Promise<void> {
    if (handingOver) return;
    handingOver = true;
    const takenAfter = letGoes;
    try {
      const version = source.hasChanges() ? source.version() : null;
      if (version === lastVersion && !(version === null && letGoFailed)) return;
      const state = source.state();
      const copy = version === null ? null : await stringifyInSlices(source.store());
      if (letGoes !== takenAfter) return;
      const last = await send(copy, state);
      if (letGoes !== takenAfter) return;
      lastVersion = version;
      if (last) {
        hostMayHold = copy !== null;
        letGoFailed = false;
      }
    } catch (error) {
      warnOfFailure(error);
    } finally {
      handingOver = false;
    }
  }

  /**
   * The document the copies were taken from was saved, or another took its place: the host drops
   * its copy now (after any copy already handed over, as its calls run in order), and a copy still
   * being written is dropped here. A let-go the host does not take is sent again.
   */
  function letGo(): void {
    letGoes += 1;
    lastVersion = null;
    if (letGoOnItsWay !== 0 && letGoOnItsWay === sent) return;
    if (!hostMayHold && !handingOver && !letGoFailed) return;
    const sending = send(null);
    const call = sent;
    letGoOnItsWay = call;
    sending
      .then(
        (last) => {
          if (!last) return;
          hostMayHold = false;
          letGoFailed = false;
        },
        (error: unknown) => {
          if (call === sent) letGoFailed = true;
          warnOfFailure(error);
        },
      )
      .finally(() => {
        if (letGoOnItsWay === call) letGoOnItsWay = 0;
      });
  }

  return { tick, letGo, ...repeatingTask(tick, RECOVERY_INTERVAL_MS) };
}

/**
 * The store a kept copy holds, or null when it holds no document. `kept` is the host's answer:
 * `{copy, savedTo?}`, where `savedTo` names the file a save of the document wrote before the
 * copy's newer letters were typed, which the page did not live to take as its path.
 */
export function readRecoveryCopy(kept: unknown): DocumentContext | null {
  if (!isRecord(kept) || typeof kept.copy !== 'string') return null;
  let parsed: unknown;
  try {
    parsed = JSON.parse(kept.copy);
  } catch {
    return null;
  }
  if (!isRecord(parsed) || !isRecord(parsed.data) || typeof parsed.fileName !== 'string') return null;
  const store = parsed as unknown as DocumentContext;
  if (typeof kept.savedTo === 'string') return { ...store, fileName: lastPathComponent(kept.savedTo), filePath: kept.savedTo };
  const filePath = typeof parsed.filePath === 'string' ? parsed.filePath : null;
  return { ...store, filePath };
}
