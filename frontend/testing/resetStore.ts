// Puts the shared document store back to a known state between tests (tests only).
import { contextManager } from '../document/ContextManager';
import { UNTITLED_FILE_NAME } from '../document/paths';
import type { LevelDocument } from '../document/types';

export interface ResetStoreOptions {
  /** The document is in file form: run it through the load hooks, as opening a file does. */
  fromFile?: boolean;
}

/** The store holds `document` (a copy), with no file, no unsaved changes, no changed numbers and not loading. */
export async function resetStore(document: LevelDocument = {}, { fromFile = false }: ResetStoreOptions = {}): Promise<void> {
  const copy = structuredClone(document);
  if (fromFile) await contextManager.mergeData(copy, true);
  else contextManager.context.data = copy;
  contextManager.updateFileInfo(UNTITLED_FILE_NAME, null);
  contextManager.context.inexactNumbers = [];
  contextManager.setLoading(false);
  contextManager.resetChanges();
}
