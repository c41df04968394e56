import { onMounted, onUnmounted, reactive } from 'vue';
import { clipboardOf, type Clipboard, type ClipboardState } from './Clipboard';

export interface ClipboardAccess {
  /** Kept current while the component is mounted. */
  state: ClipboardState;
  copy: (value: unknown) => void;
  /** Fresh copies of the content ([] when empty); the clipboard keeps its content. */
  paste: () => unknown[];
  clear: () => void;
}

function stateOf(clipboard: Clipboard): ClipboardState {
  return { isEmpty: clipboard.isEmpty(), count: clipboard.getCount() };
}

/** One clipboard kind for a component; call in setup. */
export function useClipboard(kind: string): ClipboardAccess {
  const clipboard = clipboardOf(kind);
  const state = reactive(stateOf(clipboard));
  const refresh = (next: ClipboardState) => Object.assign(state, next);
  let removeListener: (() => void) | null = null;
  onMounted(() => {
    refresh(stateOf(clipboard));
    removeListener = clipboard.addListener(refresh);
  });
  onUnmounted(() => removeListener?.());
  return {
    state,
    copy: (value) => clipboard.copy(value),
    paste: () => (clipboard.isEmpty() ? [] : clipboard.getItems()),
    clear: () => clipboard.clear(),
  };
}
