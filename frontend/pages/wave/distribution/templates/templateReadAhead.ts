// The template file is read from the moment the tool is first asked for, while the tool's own code
// is still on its way: a long file takes the host a good while, which is then spent meanwhile.
// The read belongs to the tool about to be made: when its code fails to load, it is dropped. It
// takes its turn among the file's reads and writes, and a write asked for after it makes it out of
// date: the tool then reads the file anew.
import { invokeForJsonPieces } from '../../../../host/invoke';
import { readInTurn, writesSoFar } from './templateFileOrder';

export const LOAD_TEMPLATES = 'load_zombie_distribution_templates';

let ahead: { text: Promise<string[]>; writesBefore: number } | undefined;

/** Starts reading the file's text for the tool about to be made. */
export function readTemplatesAhead(read: (cmd: string) => Promise<string[]> = invokeForJsonPieces): void {
  if (ahead) return;
  const text = readInTurn(() => read(LOAD_TEMPLATES));
  // A failure is the taker's to show; until taken it is no unhandled rejection.
  text.catch(() => undefined);
  ahead = { text, writesBefore: writesSoFar() };
}

/** The text read ahead, in its pieces, once, if a read was started and no write was asked for since. */
export function takeTemplatesReadAhead(): Promise<string[]> | undefined {
  const taken = ahead;
  ahead = undefined;
  return taken?.writesBefore === writesSoFar() ? taken.text : undefined;
}

/** Drops a read started ahead, for a tool that will not be made. */
export function dropTemplatesReadAhead(): void {
  ahead = undefined;
}
