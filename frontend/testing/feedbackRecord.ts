// Records what a composable tells the user: its messages as "<kind>: <text>" and its warning
// boxes, which answer from a queue (none left = cancelled). Tests only; spies end with
// vi.restoreAllMocks().
import { ElMessage } from 'element-plus';
import type { VNode } from 'vue';
import { vi } from 'vitest';
import * as confirm from '../common/confirm';
import { elementMessage } from '../common/message';

// The program loads Element Plus's message with the first message; here it is in from the start,
// so that each message reaches the spies at once, also in tests without the DOM's set-up.
await elementMessage.load();

export interface FeedbackRecord {
  messages: string[];
  /** Answers of the coming warning boxes, in order. */
  answers: boolean[];
}

/** A message's text: the string itself, or the text of a message given as a node. */
function textOf(message: unknown): string {
  if (typeof message === 'string') return message;
  const node = (message as { message?: unknown }).message;
  return typeof node === 'string' ? node : String((node as VNode).children);
}

export function recordFeedback(): FeedbackRecord {
  const record: FeedbackRecord = { messages: [], answers: [] };
  vi.spyOn(confirm, 'confirmWarning').mockImplementation(async () => record.answers.shift() ?? false);
  for (const kind of ['success', 'error', 'warning', 'info'] as const) {
    vi.spyOn(ElMessage, kind).mockImplementation(((message: unknown) => void record.messages.push(`${kind}: ${textOf(message)}`)) as never);
  }
  return record;
}
