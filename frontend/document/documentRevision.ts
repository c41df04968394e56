import { shallowRef } from 'vue';

// Goes up by one at every write into the open document, at any depth, and whenever the document
// is replaced: a result derived from the whole document can be kept until it changes.
let revisions = 0;
const revision = shallowRef(0);

/** The open document's revision; read inside a computed or watcher, it is tracked like any ref. */
export function documentRevision(): number {
  return revision.value;
}

/** Called by the store for each write and each replacement of the document. */
export function noteRevision(): void {
  // Written, never read, here: a write made inside an effect must not make it depend on this.
  revision.value = ++revisions;
}
