// The front-end's one road to the host. The host injects `window.hostBridge` into the top
// frame of its own page; every host command and plugin command goes through `invoke`.
// A rejection is the host's error text itself, a plain string.

export interface HostBridge {
  invoke(cmd: string, args?: Record<string, unknown>): Promise<unknown>;
  /** Set by the window module; the host calls it when the user asks to close the window. */
  closeRequestedListener?: (() => void) | null;
}

declare global {
  interface Window {
    hostBridge?: HostBridge;
  }
}

export const NO_BRIDGE_ERROR = 'host bridge unavailable';

export function hostBridge(): HostBridge | undefined {
  return typeof window === 'undefined' ? undefined : window.hostBridge;
}

export function invoke<T = unknown>(cmd: string, args?: Record<string, unknown>): Promise<T> {
  const bridge = hostBridge();
  if (!bridge) return Promise.reject(NO_BRIDGE_ERROR);
  return bridge.invoke(cmd, args) as Promise<T>;
}
