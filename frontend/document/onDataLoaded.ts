import { onMounted, onUnmounted } from 'vue';
import { contextManager } from './ContextManager';
import { fillingDefaults } from './defaultsFill';
import { fileManager } from './FileManager';
import type { LevelDocument } from './types';

export interface DataLoadedOptions {
  /** Also call the callback once when the component is mounted (default true). */
  immediate?: boolean;
}

/**
 * Calls `callback` with the document whenever a file is loaded while the component is mounted,
 * and once at mounting: a section fills its defaults here. What the callback writes counts as a
 * defaults fill and never marks the document as changed.
 */
export function onDataLoaded(callback: (document: LevelDocument) => void, { immediate = true }: DataLoadedOptions = {}): void {
  const listener = (document: LevelDocument) => fillingDefaults(() => callback(document));
  onMounted(() => {
    fileManager.on('dataLoaded', listener);
    if (immediate) listener(contextManager.context.data);
  });
  onUnmounted(() => fileManager.off('dataLoaded', listener));
}
