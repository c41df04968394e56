// Parts of a document that are already in their file form: the keys of every object in them in
// order, and no editor-only key anywhere in them. The key order and the removal of editor-only
// keys skip such parts instead of walking them again. Such a part is never changed once made, so
// what is derived from it alone may be kept with it.

import type { KeyRank } from './keyOrder';

/** The tops of the parts of one document that are in file form for one key order. */
export class SettledParts {
  private readonly tops = new Set<object>();

  constructor(private readonly rank: KeyRank) {}

  add(top: object): void {
    this.tops.add(top);
  }

  /** Whether the object or list is in file form, for the given key order when one is given. */
  covers(value: object, rank?: KeyRank): boolean {
    return (rank === undefined || rank === this.rank) && this.tops.has(value);
  }
}

const partsByDocument = new WeakMap<object, SettledParts>();

export function recordSettledParts(document: object, parts: SettledParts): void {
  partsByDocument.set(document, parts);
}

export function settledPartsOf(document: object): SettledParts | undefined {
  return partsByDocument.get(document);
}
