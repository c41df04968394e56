// Every read and write of the template file takes its turn in one order for the whole program,
// whichever tool asks (a wave page kept or made anew, either layout): each starts once the one
// asked for before it has finished. A list read after another tool's write is then the file that
// write left, never the one before it, which would be written back without the newer template;
// and writes reach the host in the order they were asked for, although a long list takes a while
// to be written out and a later, shorter one would be quicker.

let last: Promise<unknown> = Promise.resolve();
let unfinished = 0;
let writesAsked = 0;

/** Starts `step` at once when nothing is under way, so that a lone read loses no time. */
function inTurn<T>(step: () => Promise<T>): Promise<T> {
  const turn = unfinished === 0 ? step() : last.then(step);
  unfinished += 1;
  last = turn.catch(() => undefined).then(() => (unfinished -= 1));
  return turn;
}

/** Reads the file once every read and write asked for before has finished. */
export function readInTurn<T>(read: () => Promise<T>): Promise<T> {
  return inTurn(read);
}

/** Writes the file once every read and write asked for before has finished. */
export function writeInTurn<T>(write: () => Promise<T>): Promise<T> {
  writesAsked += 1;
  return inTurn(write);
}

/** How many writes have been asked for so far: a read kept for later is out of date once it grows. */
export function writesSoFar(): number {
  return writesAsked;
}
