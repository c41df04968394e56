import { showingShallowRef } from '../../document/showingState';
import { deepToRaw } from '../../document/deepToRaw';
import { isPlainObject, type PlainObject } from '../../document/plainData';
import { cardClassOf } from './cardClass';

export interface CardOverrideEditor {
  open: boolean;
  classType: string;
  characterType: string;
  initialData: PlainObject;
}

const CLOSED: CardOverrideEditor = { open: false, classType: '', characterType: '', initialData: {} };

/** The override editor of one card: opened with a copy of the card's override and its class. */
export function useCardOverride() {
  const editor = showingShallowRef<CardOverrideEditor>(() => CLOSED);

  async function start(name: string, override: unknown): Promise<void> {
    const classType = await cardClassOf(name);
    editor.value = { open: true, classType, characterType: name, initialData: isPlainObject(override) ? deepToRaw(override) : {} };
  }

  function close(): void {
    editor.value = CLOSED;
  }

  return { editor, start, close };
}
