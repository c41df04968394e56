// Keys that begin with "$" hold what only the editor uses: none of them may reach a file.

const DOLLAR = 36;

/** Whether `key` is an editor-only key. Compares one character: the save copy asks it of every key. */
export function isEditorOnlyKey(key: string): boolean {
  return key.charCodeAt(0) === DOLLAR;
}
