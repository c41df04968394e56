import type { InjectionKey } from 'vue';
import { invoke } from '../host/invoke';
import { takeRecoveryCopy } from '../host/recovery';

/**
 * The host's answers the desktop layout waits for before it is interactive: the snapshot slot,
 * the user configuration (recent files) and the recovery copy. Start-up asks for them as soon as
 * it knows the layout, beside the layout's chunk: answers that arrive while the layout is first
 * drawn are only taken in after that long frame, and would hold the layout back by another.
 */
export interface DesktopReads {
  snapshot: Promise<unknown>;
  userConfig: Promise<unknown>;
  recoveryCopy: Promise<unknown>;
}

export const desktopReadsKey: InjectionKey<DesktopReads> = Symbol('desktopReads');

/** The promise itself, marked as handled: its reader may only come to it after it failed. */
function heldForReader(answer: Promise<unknown>): Promise<unknown> {
  answer.catch(() => undefined);
  return answer;
}

export function askDesktopReads(): DesktopReads {
  return {
    snapshot: heldForReader(invoke('load_config_snapshot')),
    userConfig: heldForReader(invoke('load_user_config')),
    recoveryCopy: heldForReader(takeRecoveryCopy()),
  };
}
