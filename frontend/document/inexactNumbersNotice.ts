// Telling the user about numbers of a level that saving would change: a warning when the level
// comes in, and a question before saving over the file that still holds them as written. The
// warning is a box the user closes, not a passing message: the named paths take time to read,
// and a message that long would cover the toolbar while it shows.

import { alertWarning, confirmWarning } from '../common/confirm';
import { contextManager } from './ContextManager';
import {
  heldBy,
  inexactNumbersWarning,
  OVERWRITE_BUTTON,
  OVERWRITE_TITLE,
  overwriteQuestion,
  WARNING_BUTTON,
  WARNING_TITLE,
  type InexactNumbers,
} from './inexactNumbers';
import { lastPathComponent } from './paths';

/** Warns of the numbers that a level which just came in cannot keep, when it has any; does not wait for the box to close. */
export function warnOfInexactNumbers(found: readonly InexactNumbers[]): void {
  for (const record of found) void alertWarning(inexactNumbersWarning(record), WARNING_TITLE, WARNING_BUTTON);
}

/** Whether writing the document to `filePath` may go on: when that file holds such numbers, the user agreed. */
export async function mayOverwriteNumbersAt(filePath: string): Promise<boolean> {
  const held = heldBy(contextManager.context.inexactNumbers ?? [], filePath);
  if (held.length === 0) return true;
  return confirmWarning(overwriteQuestion(lastPathComponent(filePath), held), OVERWRITE_TITLE, {
    confirm: OVERWRITE_BUTTON,
    danger: true,
  });
}

/** After a write to `filePath`: that file now holds the numbers as they are. */
export function forgetNumbersAt(filePath: string): void {
  const records = contextManager.context.inexactNumbers ?? [];
  if (heldBy(records, filePath).length > 0) {
    contextManager.context.inexactNumbers = records.filter((record) => record.filePath !== filePath);
  }
}
