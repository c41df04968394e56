// The front-end's one road to the host. The host injects `window.hostBridge` into the top
// frame of its own page; every host command and plugin command goes through `invoke`.
// A rejection is the host's error text itself, a plain string. Text given in pieces may be cut
// anywhere, between the two halves of a surrogate pair too: the bridge sends a text whose pieces
// are not each well-formed as JSON text, its surrogates escaped.

export interface HostBridge {
  invoke(cmd: string, args?: Record<string, unknown>): Promise<unknown>;
  /** As invoke, answering the value as JSON text in the pieces it arrived in, to be read one after the other. */
  invokeForJsonPieces?(cmd: string, args?: Record<string, unknown>): Promise<string[]>;
  /** A stand-in argument for a value the page wrote as JSON (whole or in pieces to be joined): its text goes to the host as it is. */
  writtenJson?(text: string | readonly string[]): unknown;
  /** A stand-in argument for a string given in pieces to be joined, which the bridge never joins whole. */
  writtenText?(pieces: readonly string[]): unknown;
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

/**
 * The command's answer as JSON text, in the pieces a long answer arrived in: the page reads them
 * one after the other, since joining many megabytes at once would hold up the window. A bridge
 * without the means (a stand-in in tests) has the value written, as one piece.
 */
export async function invokeForJsonPieces(cmd: string, args?: Record<string, unknown>): Promise<string[]> {
  const bridge = hostBridge();
  if (bridge?.invokeForJsonPieces) return bridge.invokeForJsonPieces(cmd, args);
  return [JSON.stringify(await invoke(cmd, args)) ?? 'null'];
}

/**
 * An argument the page already wrote as JSON text (a long list whose entries it keeps written),
 * sent as that text instead of being measured and written again; the text may be given as
 * pieces to be joined, which the bridge never joins whole. A bridge without the means (a
 * stand-in in tests) gets the value the text holds.
 */
export function writtenJson(text: string | readonly string[]): unknown {
  return hostBridge()?.writtenJson?.(text) ?? JSON.parse(typeof text === 'string' ? text : text.join(''));
}

/**
 * A string argument given in pieces to be joined (a long text the page made a slice at a time),
 * sent without being joined whole. A bridge without the means (a stand-in in tests) gets the
 * joined string.
 */
export function writtenText(pieces: readonly string[]): unknown {
  return hostBridge()?.writtenText?.(pieces) ?? pieces.join('');
}
