export interface ConfirmButtons {
  /** Defaults to "确定". */
  confirm?: string;
  /** Defaults to "取消". */
  cancel?: string;
}

/**
 * Asks in a warning box; true when confirmed, false when cancelled or closed. The message box
 * loads on first use, keeping it out of the chunks that show at start.
 */
export async function confirmWarning(text: string, title: string, buttons: ConfirmButtons = {}): Promise<boolean> {
  const { ElMessageBox } = await import('./messageBox');
  try {
    await ElMessageBox.confirm(text, title, {
      type: 'warning',
      confirmButtonText: buttons.confirm ?? '确定',
      cancelButtonText: buttons.cancel ?? '取消',
    });
    return true;
  } catch {
    return false;
  }
}
