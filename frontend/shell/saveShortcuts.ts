// Ctrl+S and Ctrl+Shift+S click the toolbar's own buttons, so a shortcut runs exactly what the
// button runs (and nothing while the button is disabled).

export const SAVE_BUTTON_CLASS = 'save-button';
export const SAVE_AS_BUTTON_CLASS = 'save-as-button';

type KeyInput = Pick<KeyboardEvent, 'ctrlKey' | 'shiftKey' | 'key'>;

/** Which toolbar button a key press stands for, if any. */
export function shortcutButtonClass(event: KeyInput): string | null {
  if (!event.ctrlKey) return null;
  if (!event.shiftKey && event.key === 's') return SAVE_BUTTON_CLASS;
  if (event.shiftKey && event.key === 'S') return SAVE_AS_BUTTON_CLASS;
  return null;
}

export function createSaveShortcutHandler(hasChanges: () => boolean, root: ParentNode = document) {
  return (event: KeyboardEvent): void => {
    const buttonClass = shortcutButtonClass(event);
    if (!buttonClass) return;
    event.preventDefault();
    if (buttonClass === SAVE_BUTTON_CLASS && !hasChanges()) return;
    const button = root.querySelector<HTMLButtonElement>(`.${buttonClass}`);
    if (button && !button.disabled) button.click();
  };
}
