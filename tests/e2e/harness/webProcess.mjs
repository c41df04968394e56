// The page's own process, seen from outside: found among the processes the driver started,
// killed as a crash or the system's memory killer would, and what the program keeps for it
// meanwhile (the recovery copy). After the page died the driver's session is gone with it: what
// follows is seen as a user sees it, through the record of the message boxes and the files.
import { readdirSync, readFileSync, readlinkSync } from 'node:fs';
import assert from 'node:assert/strict';
import { WAIT_LIMIT_MS } from './limits.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** Waits until `condition` (maybe async) answers something truthy, and answers it. */
export async function until(what, condition) {
  const deadline = Date.now() + WAIT_LIMIT_MS;
  for (;;) {
    const value = await condition();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

function parentOf(pid) {
  const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
  return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
}

function startedBy(pid, ancestor) {
  for (let at = pid; at > 1; at = parentOf(at)) if (at === ancestor) return true;
  return false;
}

/** The web processes of the app's program. */
export function webProcesses(app) {
  return readdirSync('/proc').filter((entry) => /^\d+$/.test(entry)).map(Number).filter((pid) => {
    try {
      return readlinkSync(`/proc/${pid}/exe`).endsWith('/WebKitWebProcess') && startedBy(pid, app.driver.pid);
    } catch {
      return false;
    }
  });
}

/** Kills the page's process at once. */
export function killPage(app) {
  const dying = webProcesses(app);
  assert.ok(dying.length > 0);
  for (const pid of dying) process.kill(pid, 'SIGKILL');
}

/** The message boxes the program showed so far (the stand-in's record). */
export const messageBoxes = (app) => app.record().filter((entry) => entry.kind === 'message');

/** The level name in the host's recovery copy, read in the page without parsing the copy whole. */
export function keptLevelName(app) {
  return app.session.executeAsync(
    `const done = arguments[arguments.length - 1];
     window.hostBridge.invoke('bridge|take_recovery_copy').then((kept) => {
       const at = typeof kept === 'string' ? kept.indexOf('"LevelName":"') : -1;
       done(at < 0 ? null : kept.slice(at + 13, kept.indexOf('"', at + 13)));
     }, () => done(null));`,
  );
}
