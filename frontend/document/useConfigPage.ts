import { computed, inject, provide, reactive, type InjectionKey } from 'vue';
import { contextManager } from './ContextManager';
import { setOwn } from './plainData';
import type { LevelDocument } from './types';

/** Under this key a page offers its page state to its sections and widgets. */
export const ConfigState: InjectionKey<LevelDocument> = Symbol('ConfigState');

/**
 * Binds a page to its top-level keys of the document: each member of the page state reads and
 * writes that key of the store's current document, so a document replaced by opening a file or
 * importing is followed at once, before any "dataLoaded" listener runs. The store itself marks
 * the document as changed on every write that is not a defaults fill.
 */
export function useConfigPage<const Keys extends readonly string[]>(keys: Keys) {
  const context = contextManager.context;
  const members = keys.map((key) => [
    key,
    computed({
      get: () => context.data[key],
      set: (value: unknown) => setOwn(context.data, key, value),
    }),
  ]);
  const pageData = reactive(Object.fromEntries(members)) as LevelDocument;
  provide(ConfigState, pageData);

  return { pageData, templateFilter: [...keys] as string[] };
}

/** The page state of the enclosing page, for its sections. */
export function useConfigState(): LevelDocument {
  const pageData = inject(ConfigState, null);
  if (!pageData) throw new Error('useConfigState must be used within useConfigPage scope');
  return pageData;
}
