import { afterEach, describe, expect, it, vi } from 'vitest';
import { invoke, NO_BRIDGE_ERROR } from './invoke';
import { getCurrentWindow } from './window';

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
    const unlisten = await win.onCloseRequested(async (event) => {
      if (prevent) event.preventDefault();
    });
    window.hostBridge.closeRequestedListener?.();
    await vi.waitFor(() => expect(bridgeInvoke).not.toHaveBeenCalled());
    prevent = false;
    window.hostBridge.closeRequestedListener?.();
    await vi.waitFor(() => expect(bridgeInvoke).toHaveBeenCalledWith('plugin:window|destroy', undefined));
    unlisten();
  });
});
