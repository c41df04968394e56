// The page's web process, which a test kills to see what the program does when its page dies,
// and what the program keeps for it meanwhile (the recovery copy). After the page died the
// driver's session is gone with it: what follows is seen as a user sees it, through the record
// of the message boxes and the files.
import { readlinkSync } from 'node:fs';
import { descendantsOf, WINDOW_TITLE } from './app.mjs';
import { openLevel, openPage } from './editor.mjs';
import { KEY, pressKeys } from './keyboard.mjs';
import { desktop } from './layout.mjs';
import { levelWithSpawns } from './levels.mjs';
import { pointerClick, waitForText } from './page.mjs';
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

/** Waits until the driver finds the killed page gone: by then the program has heard of its death. */
export function waitForPageGone(app) {
  return until('the driver to find the killed page gone', async () => !(await app.session.executeSync('return true').catch(() => false)));
}

/** The program's window title as a pattern for `app.sendKeys`, which the stopped page still answers. */
export const WINDOW_TITLE_PATTERN = WINDOW_TITLE.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

/**
 * Presses `keys` ('ctrl+s') in the program's window until `done()` (maybe async) holds: until the
 * reloaded page is back, the keys do nothing. One press every `everyMs`, as what a press starts
 * (a save of megabytes) takes a while.
 */
export function pressKeysUntil(app, keys, what, done, { everyMs = 3000 } = {}) {
  let pressedAt = 0;
  return until(what, async () => {
    if (Date.now() - pressedAt > everyMs) {
      await app.sendKeys(WINDOW_TITLE_PATTERN, keys);
      pressedAt = Date.now();
    }
    return done();
  });
}

/** The box offering to reload the stopped page, promising the edits back or not. */
export const reloadBox = (promise) => ({
  kind: 'message',
  title: '编辑器页面已停止运行',
  text: `编辑器页面意外终止。${promise ? '重新加载后将恢复未保存的修改，' : ''}是否现在重新加载？`,
});

/** The message boxes the program showed so far (the stand-in's record). */
export const messageBoxes = (app) => app.record().filter((entry) => entry.kind === 'message');

/** The level name in the host's recovery copy, read in the page without parsing the copy whole. */
export function keptLevelName(app) {
  return app.session.executeAsync(
    `const done = arguments[arguments.length - 1];
     window.hostBridge.invoke('bridge|take_recovery_copy').then((kept) => {
       const copy = typeof kept?.copy === 'string' ? kept.copy : '';
       const at = copy.indexOf('"LevelName":"');
       done(at < 0 ? null : copy.slice(at + 13, copy.indexOf('"', at + 13)));
     }, () => done(null));`,
  );
}

/**
 * Opens a level of `spawns` fixed spawns named "甲" as a.json, types "A" at the end of its name
 * and waits until the program keeps the copy with it; answers the level's path.
 */
export async function typeUntilKept(app, spawns) {
  const path = await openLevel(app, levelWithSpawns('甲', spawns), { name: 'a.json', compact: true });
  await openPage(app, 'basic');
  await pointerClick(app, '.level-name input');
  await pressKeys(app, KEY.end, 'A');
  await waitForText(app, desktop.fileTitle, 'a.json *');
  await until('the program to keep the copy with "A"', async () => (await keptLevelName(app)) === '甲A');
  return path;
}
