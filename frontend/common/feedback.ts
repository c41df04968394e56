import { h } from 'vue';
import { errorMessage, errorMessageOrUnknown } from './errorMessage';
import { showMessage } from './message';

export interface ShowErrorOptions {
  /** The console's prefix when it differs from the shown one (without the colon). */
  log?: string;
  /** Show "未知错误" for a failure without a message. */
  orUnknown?: boolean;
}

/** Logs a failure and shows it as "<prefix>: <message>". */
export function showError(prefix: string, error: unknown, options: ShowErrorOptions = {}): void {
  console.error(`${options.log ?? prefix}:`, error);
  const message = options.orUnknown ? errorMessageOrUnknown(error) : errorMessage(error);
  showMessage('error', `${prefix}: ${message}`);
}

/** A success message whose line breaks show; the text stays text. */
export function showSuccessLines(text: string): void {
  showMessage('success', { message: h('p', { class: 'el-message__content', style: 'white-space: pre-line' }, text) });
}

/** Shows a success message, when there is one to show. */
export function notifySuccess(text: string | undefined): void {
  if (text) showMessage('success', text);
}

/** Shows a warning, when there is one to show. */
export function notifyWarning(text: string | undefined): void {
  if (text) showMessage('warning', text);
}
