// The template file is read from the moment the tool is first asked for, while the tool's own code
// is still on its way: a long file takes the host a good while, which is then spent meanwhile.
// The read belongs to the tool about to be made: when its code fails to load, it is dropped.
import { invokeForJsonPieces } from '../../../../host/invoke';

export const LOAD_TEMPLATES = 'load_zombie_distribution_templates';

let ahead: Promise<string[]> | undefined;

/** Starts reading the file's text for the tool about to be made. */
export function readTemplatesAhead(read: (cmd: string) => Promise<string[]> = invokeForJsonPieces): void {
  if (ahead) return;
  ahead = read(LOAD_TEMPLATES);
  // A failure is the taker's to show; until taken it is no unhandled rejection.
  ahead.catch(() => undefined);
}

/** The text read ahead, in its pieces, once, if a read was started. */
export function takeTemplatesReadAhead(): Promise<string[]> | undefined {
  const taken = ahead;
  ahead = undefined;
  return taken;
}

/** Drops a read started ahead, for a tool that will not be made. */
export function dropTemplatesReadAhead(): void {
  ahead = undefined;
}
