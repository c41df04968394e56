import { describe, expect, it, vi } from 'vitest';
import { lazyCode } from './lazyCode';
import { messagesThrough, type MessageShower } from './message';

/** A message shower that records "<kind>: <text>", and its code, in once `arrive()` is called. */
function messageCode() {
  const shown: string[] = [];
  const record = (kind: keyof MessageShower) => (message: unknown) => shown.push(`${kind}: ${String(message)}`);
  const shower: MessageShower = { success: record('success'), warning: record('warning'), info: record('info'), error: record('error') };
  let settle = { arrive: (): void => undefined, fail: (): void => undefined };
  const loader = vi.fn(
    () => new Promise<MessageShower>((resolve, reject) => (settle = { arrive: () => resolve(shower), fail: () => reject(new Error('no chunk')) })),
  );
  const code = lazyCode(loader);
  return { code, loader, shown, arrive: () => settle.arrive(), fail: () => settle.fail() };
}

const settled = () => new Promise((resolve) => setTimeout(resolve));

describe('messagesThrough', () => {
  it('shows at once once the code is in', async () => {
    const { code, shown, arrive } = messageCode();
    const loading = code.load();
    arrive();
    await loading;
    messagesThrough(code)('success', '已保存');
    expect(shown).toEqual(['success: 已保存']);
  });

  it('shows the messages asked for before the code is in once it is, in order, then the later ones after them', async () => {
    const { code, shown, arrive } = messageCode();
    const show = messagesThrough(code);
    show('info', '一');
    show('error', '二');
    expect(shown).toEqual([]);
    arrive();
    // Asked while the first two are on their way: after them.
    await Promise.resolve();
    show('warning', '三');
    await settled();
    show('success', '四');
    expect(shown).toEqual(['info: 一', 'error: 二', 'warning: 三', 'success: 四']);
  });

  it('loses nothing but the messages of a failed load, and loads again for the next', async () => {
    const console = vi.spyOn(globalThis.console, 'error').mockImplementation(() => undefined);
    const { code, loader, shown, arrive, fail } = messageCode();
    const show = messagesThrough(code);
    show('error', '一');
    fail();
    await settled();
    expect(console).toHaveBeenCalledWith('消息未能显示:', '一', expect.any(Error));
    show('error', '二');
    arrive();
    await settled();
    expect(shown).toEqual(['error: 二']);
    expect(loader).toHaveBeenCalledTimes(2);
    console.mockRestore();
  });
});
