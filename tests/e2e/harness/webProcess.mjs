// The page's web process, which a test kills to see what the program does when its page dies.
import { readlinkSync } from 'node:fs';
import { descendantsOf } from './app.mjs';

/** The web processes of the program `app` runs. */
export function webProcesses(app) {
  return descendantsOf(app.driver.pid).filter((pid) => {
    try {
      return readlinkSync(`/proc/${pid}/exe`).endsWith('/WebKitWebProcess');
    } catch {
      return false;
    }
  });
}

/** Kills the page's web process, as a crash does. The driver's session ends with it. */
export function killPage(app) {
  const dying = webProcesses(app);
  if (dying.length === 0) throw new Error('the program runs no web process');
  for (const pid of dying) process.kill(pid, 'SIGKILL');
}
