import { flushPromises } from '@vue/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { invoke, NO_BRIDGE_ERROR } from './invoke';
import { getCurrentWindow, type CloseRequestedEvent } from './window';

afterEach(() => {
  delete window.hostBridge;
});

describe('invoke', () => {
  it('rejects with a plain string when there is no host', async () => {
    await expect(invoke('get_platform')).rejects.toBe(NO_BRIDGE_ERROR);
  });

  it('passes the command and arguments to the bridge', async () => {
    const bridgeInvoke = vi.fn().mockResolvedValue('windows');
    window.hostBridge = { invoke: bridgeInvoke };
    await expect(invoke('get_platform', { a: 1 })).resolves.toBe('windows');
    expect(bridgeInvoke).toHaveBeenCalledWith('get_platform', { a: 1 });
  });
});

describe('close request', () => {
  it('destroys the window unless a handler prevents it', async () => {
    const bridgeInvoke = vi.fn().mockResolvedValue(null);
    window.hostBridge = { invoke: bridgeInvoke };
    const win = getCurrentWindow();
    let prevent = true;
    const handler = vi.fn(async (event: CloseRequestedEvent) => {
      if (prevent) event.preventDefault();
    });
    const unlisten = await win.onCloseRequested(handler);
    window.hostBridge.closeRequestedListener?.();
    // Asserted once the handler has run and the request has settled: "not called" holds at once.
    await vi.waitFor(() => expect(handler).toHaveBeenCalledTimes(1));
    await flushPromises();
    expect(bridgeInvoke).not.toHaveBeenCalled();
    prevent = false;
    window.hostBridge.closeRequestedListener?.();
    await vi.waitFor(() => expect(bridgeInvoke).toHaveBeenCalledWith('plugin:window|destroy', undefined));
    unlisten();
  });
});
