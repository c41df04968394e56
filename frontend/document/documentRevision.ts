import type { DocumentState } from '../host/recovery';
import { shallowRef } from 'vue';

// Goes up by one at every write into the open document, at any depth, and whenever the document
// is replaced: a result derived from the whole document can be kept until it changes.
let revisions = 0;
const revision = shallowRef(0);

// Goes up only when another document takes the open one's place (a file opened, a snapshot
// restored, a level imported or reset): work begun on one document (a save, a recovery copy)
// tells by it whether the document it began with is still the one shown.
let identities = 0;
const identity = shallowRef(0);

/** The open document's revision; read inside a computed or watcher, it is tracked like any ref. */
export function documentRevision(): number {
  return revision.value;
}

/** Which document is open: the same number for as long as the same document is edited. */
export function documentIdentity(): number {
  return identity.value;
}

/** Called by the store for each write and each replacement of the document. */
export function noteRevision(): void {
  // Written, never read, here: a write made inside an effect must not make it depend on this.
  revision.value = ++revisions;
}

/** Called by the store when another document replaces the open one. */
export function noteReplacement(): void {
  identity.value = ++identities;
}

/** The open document's state as a save or a recovery copy tells the host of it. */
export function documentState(): DocumentState {
  return { revision: documentRevision(), identity: documentIdentity() };
}
