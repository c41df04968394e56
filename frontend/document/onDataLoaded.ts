import { contextManager } from './ContextManager';
import { fillingDefaults } from './defaultsFill';
import { fileManager } from './FileManager';
import type { LevelDocument } from './types';
import { whileShown } from './whileShown';

export interface DataLoadedOptions {
  /** Also call the callback once when the component is mounted or shown again (default true). */
  immediate?: boolean;
}

/**
 * Calls `callback` with the document whenever a file is loaded while the component is shown,
 * and once at mounting and each time a page kept alive is shown again (it may have missed a new
 * document meanwhile): a section fills its defaults here. What the callback writes counts as a
 * defaults fill and never marks the document as changed.
 */
export function onDataLoaded(callback: (document: LevelDocument) => void, { immediate = true }: DataLoadedOptions = {}): void {
  const listener = (document: LevelDocument) => fillingDefaults(() => callback(document));
  whileShown(
    () => {
      fileManager.on('dataLoaded', listener);
      if (immediate) listener(contextManager.context.data);
    },
    () => fileManager.off('dataLoaded', listener),
  );
}
