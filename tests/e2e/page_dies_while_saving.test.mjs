// The page's process dies while the program writes its save. The program finishes the write, and
// no copy of the document older than what it wrote comes back: the box promises nothing, and the
// reloaded page does not hold the older copy, which Ctrl+S would write over the saved file. A copy
// newer than the save (letters typed while it was written) still comes back, under the file the
// save wrote, as the page would have named it had it lived to hear the answer. The program holds the write (before it, or before its answer) until the page
// is dead, so the death always falls inside the save.
import { afterEach, beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { launchApp } from './harness/app.mjs';
import { pressKeys, pressWithControl } from './harness/keyboard.mjs';
import { HUGE_SPAWNS, LARGE_SPAWNS } from './harness/levels.mjs';
import { waitForLayout } from './harness/page.mjs';
import {
  keptLevelName, killPage, messageBoxes, pressKeysUntil, reloadBox, typeUntilKept, until, waitForPageGone,
} from './harness/webProcess.mjs';

let app;
beforeEach(async () => {
  app = await launchApp();
  await waitForLayout(app);
});
afterEach(() => app?.close());

const readLevel = (path) => JSON.parse(readFileSync(path, 'utf8'));
const levelName = (path) => readLevel(path).LevelName;
/** About 5 MB. */
const FIVE_MB_SPAWNS = 5 * LARGE_SPAWNS;

/** Kills the page while `hold` holds the save, lets the save go and answers the reload box with "重新加载". */
async function killDuring(hold) {
  await app.heldAt(hold);
  app.answerDialogs('Reload');
  killPage(app);
  await waitForPageGone(app);
  app.release(hold);
  await until('the reload box', () => messageBoxes(app).length > 0);
}

/** What the reloaded page holds, saved through Ctrl+Shift+S as `name` (until the page is back, the keys do nothing). */
async function reloadedDocument(name = 'reloaded.json') {
  const path = app.path(`home/Documents/${name}`);
  app.answerDialogs(path);
  await pressKeysUntil(app, 'ctrl+shift+s', 'the reloaded page to save as', () => existsSync(path));
  return readLevel(path);
}

for (const [size, spawns, at] of [
  ['28 MB', HUGE_SPAWNS, 'start'],
  ['1 MB', LARGE_SPAWNS, 'answer'],
]) {
  test(`a ${size} level whose page dies while Ctrl+S writes it (held at its ${at}) stays saved, and no older copy comes back`, async () => {
    const path = await typeUntilKept(app, spawns);
    await pressKeys(app, 'B');
    const write = app.hold({ command: 'write', path, at });
    await pressWithControl(app, 's');
    await killDuring(write);

    assert.deepEqual(messageBoxes(app), [reloadBox(false)]);
    const saved = readLevel(path);
    assert.equal(saved.LevelName, '甲AB');
    assert.equal(saved.WaveManager.Wave[0].Spawn.length, spawns);
    assert.notEqual((await reloadedDocument()).LevelName, '甲A');
    assert.equal(levelName(path), '甲AB');
  });
}

test('a page that dies while Ctrl+Shift+S writes its level to another file: the new file holds it, and no older copy comes back', async () => {
  const path = await typeUntilKept(app, LARGE_SPAWNS);
  await pressKeys(app, 'B');
  const fork = app.path('home/Documents/fork.json');
  const write = app.hold({ command: 'write', path: fork, at: 'answer' });
  app.answerDialogs(fork);
  await pressWithControl(app, 's', { shift: true });
  await killDuring(write);

  assert.deepEqual(messageBoxes(app), [reloadBox(false)]);
  assert.equal(levelName(fork), '甲AB');
  assert.notEqual((await reloadedDocument()).LevelName, '甲A');
  assert.equal(levelName(path), '甲');
});

test('letters typed while Ctrl+S writes the level come back after the page died, unsaved, under the file\'s path', async () => {
  const path = await typeUntilKept(app, LARGE_SPAWNS);
  await pressKeys(app, 'B');
  const write = app.hold({ command: 'write', path, at: 'answer' });
  await pressWithControl(app, 's');
  await app.heldAt(write);
  await pressKeys(app, 'C');
  await until('the program to keep the copy with "C"', async () => (await keptLevelName(app)) === '甲ABC');
  await killDuring(write);

  assert.deepEqual(messageBoxes(app), [reloadBox(true)]);
  assert.equal(levelName(path), '甲AB');
  // Restored marked unsaved under a.json: Ctrl+S writes it there.
  await pressKeysUntil(app, 'ctrl+s', 'Ctrl+S to save the recovered letters', () => levelName(path) === '甲ABC');
});

test('letters typed while Ctrl+Shift+S writes another file come back after the page died under that file, for Ctrl+S', async () => {
  const path = await typeUntilKept(app, FIVE_MB_SPAWNS);
  const fork = app.path('home/Documents/fork.json');
  const write = app.hold({ command: 'write', path: fork, at: 'answer' });
  app.answerDialogs(fork);
  await pressWithControl(app, 's', { shift: true });
  await app.heldAt(write);
  await pressKeys(app, 'B');
  await until('the program to keep the copy with "B"', async () => (await keptLevelName(app)) === '甲AB');
  await killDuring(write);

  assert.deepEqual(messageBoxes(app), [reloadBox(true)]);
  assert.equal(levelName(fork), '甲A');
  // Restored marked unsaved under fork.json: Ctrl+S writes it there, never over a.json, the file
  // the user saved away from.
  await pressKeysUntil(app, 'ctrl+s', 'Ctrl+S to save the recovered letters to fork.json', () => {
    assert.equal(levelName(path), '甲', 'the recovered letters were written over a.json');
    return levelName(fork) === '甲AB';
  });
  assert.equal(readLevel(fork).WaveManager.Wave[0].Spawn.length, FIVE_MB_SPAWNS);
  assert.equal(levelName(path), '甲');
});
