import { markRaw } from 'vue';
import { deepToRaw } from '../document/deepToRaw';
import { isRecord, type PlainObject } from '../document/plainData';
import { showingShallowRef } from '../widgets/lifecycle/showingState';

/** What an override editor edits: a copy of the override, the class its fields come from, its title. */
export interface OverrideDraft {
  initialData: PlainObject;
  classType: string;
  characterType: string | string[] | Set<string>;
  title: string;
}

export interface OverrideTarget {
  /** The override as stored; anything but an object opens an empty one. */
  initialData: unknown;
  classType: string;
  characterType?: string | string[] | Set<string>;
  title?: string;
}

/**
 * The override editor a page opens: it edits a copy, so nothing reaches the document until
 * the caller's `onSave` stores the result. `OverrideEditor.vue` shows it while a draft is open.
 */
export function useOverrideEditor(onSave: (override: PlainObject) => void) {
  // Closed again on each later showing of the page, as every open editor is.
  const draft = showingShallowRef<OverrideDraft | null>(() => null);

  function open(target: OverrideTarget): void {
    draft.value = {
      initialData: isRecord(target.initialData) ? (deepToRaw(target.initialData) as PlainObject) : {},
      classType: target.classType,
      characterType: target.characterType ?? '',
      title: target.title ?? '编辑属性覆盖',
    };
  }

  function save(override: PlainObject): void {
    onSave(override);
    draft.value = null;
  }

  function close(): void {
    draft.value = null;
  }

  // Raw, so that a page's reactive state holding it keeps `draft` a ref.
  return markRaw({ draft, open, save, close });
}

export type OverrideEditorState = ReturnType<typeof useOverrideEditor>;
