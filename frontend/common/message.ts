// Messages through Element Plus's message, whose code loads when the first one is shown: a
// message asked for before the code is in shows once it is, and every message keeps its turn.
import type { MessageParamsWithType } from 'element-plus';
import { lazyCode, type LazyCode } from './lazyCode';

export type MessageKind = 'success' | 'warning' | 'info' | 'error';

/** What shows messages: Element Plus's message, one function per kind. */
export type MessageShower = Record<MessageKind, (shown: MessageParamsWithType) => unknown>;

/** Shows messages through `code`, loading it with the first, in the order they are asked for. */
export function messagesThrough(code: LazyCode<MessageShower>): (kind: MessageKind, shown: MessageParamsWithType) => void {
  let waiting = 0;
  return (kind, shown) => {
    const shower = code.current();
    if (shower && waiting === 0) {
      shower[kind](shown);
      return;
    }
    waiting += 1;
    code
      .load()
      .then(
        (loaded) => loaded[kind](shown),
        (error: unknown) => console.error('消息未能显示:', shown, error),
      )
      .finally(() => (waiting -= 1));
  };
}

/** Element Plus's message, whose code start-up need not evaluate. */
export const elementMessage = lazyCode<MessageShower>(() => import('./elementMessage').then((module) => module.ElMessage));

/** Shows a message of this kind: a text, a node, or Element Plus's message options. */
export const showMessage = messagesThrough(elementMessage);
