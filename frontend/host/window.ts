import { hostBridge, invoke } from './invoke';

export interface CloseRequestedEvent {
  preventDefault(): void;
  readonly defaultPrevented: boolean;
}

type CloseHandler = (event: CloseRequestedEvent) => void | Promise<void>;

const handlers = new Set<CloseHandler>();

// The host asks the page before closing; unless a handler prevents it, the page destroys
// the window. A handler may be asynchronous (the save prompt), so the host cannot decide.
async function onHostCloseRequest(): Promise<void> {
  let prevented = false;
  const event: CloseRequestedEvent = {
    preventDefault: () => {
      prevented = true;
    },
    get defaultPrevented() {
      return prevented;
    },
  };
  for (const handler of [...handlers]) await handler(event);
  if (!prevented) await invoke('plugin:window|destroy');
}

export interface AppWindow {
  onCloseRequested(handler: CloseHandler): Promise<() => void>;
  close(): Promise<void>;
  destroy(): Promise<void>;
}

export function getCurrentWindow(): AppWindow {
  return {
    async onCloseRequested(handler) {
      handlers.add(handler);
      const bridge = hostBridge();
      if (bridge) bridge.closeRequestedListener = () => void onHostCloseRequest();
      return () => {
        handlers.delete(handler);
      };
    },
    close: () => invoke('plugin:window|close'),
    destroy: () => invoke('plugin:window|destroy'),
  };
}
