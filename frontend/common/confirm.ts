import { h } from 'vue';

export interface ConfirmButtons {
  /** Defaults to "确定". */
  confirm?: string;
  /** Defaults to "取消". */
  cancel?: string;
  /** Shows the confirm button as a danger button. */
  danger?: boolean;
}

/** The box's text as text, its line breaks kept; a long path or number wraps inside a phone-wide box. */
function textNode(text: string) {
  return h('p', { style: 'white-space: pre-line; overflow-wrap: anywhere; margin: 0' }, text);
}

/**
 * Asks in a warning box; true when confirmed, false when cancelled or closed. The text is shown
 * as text, its line breaks kept. The message box loads on first use, keeping it out of the
 * chunks that show at start.
 */
export async function confirmWarning(text: string, title: string, buttons: ConfirmButtons = {}): Promise<boolean> {
  try {
    const { ElMessageBox } = await import('./messageBox');
    await ElMessageBox.confirm(textNode(text), title, {
      type: 'warning',
      confirmButtonText: buttons.confirm ?? '确定',
      cancelButtonText: buttons.cancel ?? '取消',
      confirmButtonClass: buttons.danger ? 'el-button--danger' : undefined,
    });
    return true;
  } catch {
    return false;
  }
}

/** Tells in a warning box with one button, its text shown as the confirm box shows it; resolves once it is closed. */
export async function alertWarning(text: string, title: string, button = '确定'): Promise<void> {
  try {
    const { ElMessageBox } = await import('./messageBox');
    await ElMessageBox.alert(textNode(text), title, { type: 'warning', confirmButtonText: button });
  } catch {
    // Closed through its corner button or Escape: read all the same.
  }
}
