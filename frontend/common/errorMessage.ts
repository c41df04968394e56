/**
 * The message of a failure. Host and plugin errors are plain strings and count as their own
 * message; anything else carrying a `message` gives it; nothing gives the empty text.
 */
export function errorMessage(error: unknown): string {
  if (typeof error === 'string') return error;
  if (error instanceof Error) return error.message;
  if (error && typeof error === 'object' && 'message' in error) return String(error.message);
  return error === undefined || error === null ? '' : String(error);
}

/** As `errorMessage`, with "未知错误" in place of a missing or empty message. */
export function errorMessageOrUnknown(error: unknown): string {
  return errorMessage(error) || '未知错误';
}
