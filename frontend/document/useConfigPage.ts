import { computed, effectScope, inject, nextTick, onMounted, onUnmounted, provide, reactive, type InjectionKey } from 'vue';
import { installChangeMarking } from './changeMarking';
import { contextManager } from './ContextManager';
import { setOwn } from './plainData';
import type { LevelDocument } from './types';

/** Under this key a page offers its page state to its sections and widgets. */
export const ConfigState: InjectionKey<LevelDocument> = Symbol('ConfigState');

/**
 * Binds a page to its top-level keys of the document: each member of the page state reads and
 * writes that key of the store's current document, so a document replaced by opening a file or
 * importing is followed at once, before any "dataLoaded" listener runs. Every later change
 * inside these keys marks the document as changed (see installChangeMarking); the marking
 * starts one render tick after mounting, after the sections have filled their defaults.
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

  const marking = effectScope(true);
  onMounted(() => {
    void nextTick(() => {
      // A page left within its first tick never starts marking.
      if (marking.active) marking.run(() => installChangeMarking(() => pageData, context));
    });
  });
  onUnmounted(() => marking.stop());

  return { pageData, templateFilter: [...keys] as string[] };
}

/** The page state of the enclosing page, for its sections. */
export function useConfigState(): LevelDocument {
  const pageData = inject(ConfigState, null);
  if (!pageData) throw new Error('useConfigState must be used within useConfigPage scope');
  return pageData;
}
