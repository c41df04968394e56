import { h } from 'vue';

export interface ConfirmButtons {
  /** Defaults to "确定". */
  confirm?: string;
  /** Defaults to "取消". */
  cancel?: string;
  /** Shows the confirm button as a danger button. */
  danger?: boolean;
}

/**
 * Asks in a warning box; true when confirmed, false when cancelled or closed. The text is shown
 * as text, its line breaks kept. The message box loads on first use, keeping it out of the
 * chunks that show at start.
 */
export async function confirmWarning(text: string, title: string, buttons: ConfirmButtons = {}): Promise<boolean> {
  try {
    const { ElMessageBox } = await import('./messageBox');
    await ElMessageBox.confirm(h('p', { style: 'white-space: pre-line; margin: 0' }, text), title, {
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
