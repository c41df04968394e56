// What page and dialog tests do to a mounted page and read back from it (tests only).
import { type DOMWrapper, flushPromises, type VueWrapper } from '@vue/test-utils';
import { ElMessage } from 'element-plus';
import { vi } from 'vitest';

/** Clicks the `index`-th element matching `selector` and lets the page settle. */
export async function clickOn(wrapper: VueWrapper, selector: string, index = 0): Promise<void> {
  await wrapper.findAll(selector)[index].trigger('click');
  await flushPromises();
}

/** Replaces Element Plus's messages of these types by spies that show nothing. */
export function silenceMessages(...types: ('success' | 'warning' | 'error')[]): void {
  for (const type of types) vi.spyOn(ElMessage, type).mockImplementation((() => undefined) as never);
}

/** Whether a silenced success message with this text was shown. */
export function succeeded(text: string): boolean {
  return vi.mocked(ElMessage.success).mock.calls.some(([shown]) => shown === text);
}

/** The texts of the messages on screen. */
export function messagesOnScreen(): (string | undefined)[] {
  return [...document.querySelectorAll('.el-message')].map((message) => message.textContent?.trim());
}

/**
 * The native input of the number field at `selector` once the user has reached it: number
 * fields are drawn until then, and the real input takes the drawing's place.
 */
export async function reachedNumber(wrapper: VueWrapper, selector: string): Promise<DOMWrapper<HTMLInputElement>> {
  await wrapper.find(`${selector} input`).trigger('pointerover');
  await flushPromises();
  return wrapper.find<HTMLInputElement>(`${selector} input`);
}
