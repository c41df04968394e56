// The five in-memory clipboards shared by every page and dialog for the whole run. Nothing in
// a clipboard shares an object with the document or with what an earlier paste handed out.
import { deepToRaw } from '../document/deepToRaw';
import { hasOwn } from '../document/plainData';

export interface ClipboardState {
  isEmpty: boolean;
  count: number;
}

export type ClipboardListener = (state: ClipboardState) => void;

function detachedCopy<T>(value: T): T {
  return structuredClone(deepToRaw(value));
}

export class Clipboard {
  items: unknown[] = [];
  listeners = new Set<ClipboardListener>();

  /** A list replaces the content with copies of its elements; any other value becomes the one item. */
  copy(value: unknown): void {
    this.items = Array.isArray(value) ? value.map((item) => detachedCopy(item)) : [detachedCopy(value)];
    this.notifyListeners();
  }

  getItems(): unknown[] {
    return this.items.map((item) => detachedCopy(item));
  }

  isEmpty(): boolean {
    return this.items.length === 0;
  }

  getCount(): number {
    return this.items.length;
  }

  clear(): void {
    this.items = [];
    this.notifyListeners();
  }

  addListener(listener: ClipboardListener): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  /** Tells every listener; one that throws does not keep the others from hearing. */
  notifyListeners(): void {
    const state: ClipboardState = { isEmpty: this.isEmpty(), count: this.getCount() };
    for (const listener of this.listeners) {
      try {
        listener(state);
      } catch (error) {
        console.error('Clipboard listener error:', error);
      }
    }
  }
}

export type ClipboardKind = 'event' | 'trigger' | 'spawn' | 'dynamicSpawn' | 'override';

export const clipboards: Readonly<Record<ClipboardKind, Clipboard>> = Object.freeze({
  event: new Clipboard(),
  trigger: new Clipboard(),
  spawn: new Clipboard(),
  dynamicSpawn: new Clipboard(),
  override: new Clipboard(),
});

/** The clipboard of a kind; throws for a kind that does not exist. */
export function clipboardOf(kind: string): Clipboard {
  if (!hasOwn(clipboards, kind)) throw new Error(`Clipboard type "${kind}" not found.`);
  return clipboards[kind as ClipboardKind];
}
