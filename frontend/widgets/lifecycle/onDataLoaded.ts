import { contextManager } from '../../document/ContextManager';
import { fillingDefaults } from '../../document/defaultsFill';
import { fileManager } from '../../document/FileManager';
import type { LevelDocument } from '../../document/types';
import { whileShown } from './whileShown';

export interface DataLoadedOptions {
  /** Also call the callback once before the first render and each time a page kept alive is shown again (default true). */
  immediate?: boolean;
}

/**
 * Calls `callback` with the document whenever a file is loaded while the component is shown,
 * once while the component is set up and each time a page kept alive is shown again (it may
 * have missed a new document meanwhile): a section fills its defaults here. The first call comes
 * before the first render, so a page is drawn once, with its defaults, rather than drawn and
 * drawn again. What the callback writes counts as a defaults fill and never marks the document
 * as changed.
 */
export function onDataLoaded(callback: (document: LevelDocument) => void, { immediate = true }: DataLoadedOptions = {}): void {
  const listener = (document: LevelDocument) => fillingDefaults(() => callback(document));
  if (immediate) listener(contextManager.context.data);
  let shownBefore = false;
  whileShown(
    () => {
      fileManager.on('dataLoaded', listener);
      if (immediate && shownBefore) listener(contextManager.context.data);
      shownBefore = true;
    },
    () => fileManager.off('dataLoaded', listener),
  );
}
