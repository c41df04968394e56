// The copy of a line or step that the dialogue and tutorial pages insert after it.
import { deepToRaw } from './deepToRaw';

/** Inserts a deep copy of the element at `index` right after it. */
export function insertCopyAfter(list: unknown[], index: number): void {
  list.splice(index + 1, 0, deepToRaw(list[index]));
}
