import { describe, expect, it, vi } from 'vitest';
import { createSaveShortcutHandler, shortcutButtonClass } from './saveShortcuts';

describe('shortcutButtonClass', () => {
  it.each([
    [{ ctrlKey: true, shiftKey: false, key: 's' }, 'save-button'],
    [{ ctrlKey: true, shiftKey: true, key: 'S' }, 'save-as-button'],
    // Caps Lock gives "S" without Shift: not a shortcut.
    [{ ctrlKey: true, shiftKey: false, key: 'S' }, null],
    [{ ctrlKey: false, shiftKey: false, key: 's' }, null],
    [{ ctrlKey: true, shiftKey: false, key: 'o' }, null],
  ])('%j → %s', (event, expected) => {
    expect(shortcutButtonClass(event)).toBe(expected);
  });
});

describe('createSaveShortcutHandler', () => {
  function toolbar(saveDisabled: boolean) {
    const root = document.createElement('div');
    root.innerHTML = `<button class="save-button" ${saveDisabled ? 'disabled' : ''}></button><button class="save-as-button"></button>`;
    const save = vi.fn();
    const saveAs = vi.fn();
    root.querySelector('.save-button')!.addEventListener('click', save);
    root.querySelector('.save-as-button')!.addEventListener('click', saveAs);
    return { root, save, saveAs };
  }

  function press(handler: (event: KeyboardEvent) => void, init: KeyboardEventInit) {
    const event = new KeyboardEvent('keydown', { ...init, cancelable: true });
    handler(event);
    return event.defaultPrevented;
  }

  it('clicks the save button only while there are changes, always suppressing the webview', () => {
    const { root, save } = toolbar(false);
    let changed = false;
    const handler = createSaveShortcutHandler(() => changed, root);
    expect(press(handler, { ctrlKey: true, key: 's' })).toBe(true);
    expect(save).not.toHaveBeenCalled();
    changed = true;
    press(handler, { ctrlKey: true, key: 's' });
    expect(save).toHaveBeenCalledTimes(1);
    expect(press(handler, { key: 's' })).toBe(false);
  });

  it('clicks save-as with or without changes', () => {
    const { root, saveAs } = toolbar(true);
    const handler = createSaveShortcutHandler(() => false, root);
    press(handler, { ctrlKey: true, shiftKey: true, key: 'S' });
    expect(saveAs).toHaveBeenCalledTimes(1);
  });
});
