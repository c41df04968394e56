// The page's process died with unsaved edits that the program kept, and the user answered
// "重新加载". Until the reloaded page has those edits back, its own document holds none of them:
// closing the window at any moment of its start asks first, and never ends the program with the
// edits gone. Each moment is made to happen by holding the reloaded page's start where it is.
import { afterEach, beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { isDeepStrictEqual } from 'node:util';
import { launchApp, WINDOW_TITLE } from './harness/app.mjs';
import { openLevel } from './harness/editor.mjs';
import { HUGE_SPAWNS, levelWithSpawns } from './harness/levels.mjs';
import { waitForLayout } from './harness/page.mjs';
import {
  killPage, messageBoxes, pressKeysUntil, reloadBox, typeUntilKept, until, waitForPageGone,
} from './harness/webProcess.mjs';
import { closeWindow } from './harness/windowTool.mjs';

let app;
beforeEach(async () => {
  app = await launchApp();
  await waitForLayout(app);
});
afterEach(() => app?.close());

const SMALL_SPAWNS = 3;
const EDITED = '"LevelName":"甲A"';

/** The program's own question while the reloaded page has not brought the edits back. */
const STARTING_BOX = {
  kind: 'message',
  title: '编辑器页面正在加载',
  text: '编辑器页面正在加载，未保存的修改尚未恢复。重新加载后可以保存这些修改；选择“不保存”将关闭窗口并丢弃它们。',
};
/** The page's own close guard, once it has the edits back. */
const PAGE_PROMPT = { kind: 'message', title: '关闭窗口前保存确认', text: '当前文件还没有保存，是否要保存？' };

/** Kills the page and answers the box with "重新加载"; answers once the box was answered. */
async function killAndReload() {
  app.answerDialogs('Reload');
  killPage(app);
  await until('the reload box', () => messageBoxes(app).length === 1);
  assert.deepEqual(messageBoxes(app), [reloadBox(true)]);
}

/** Presses Ctrl+S until the file holds the edit brought back. */
const saveWithKeys = (path) => pressKeysUntil(app, 'ctrl+s', 'Ctrl+S to save the edit brought back', () => readFileSync(path, 'utf8').includes(EDITED));

// Where the reloaded page stands when the window is asked to close, and what asks then.
const MOMENTS = {
  'at once': { expected: [STARTING_BOX, PAGE_PROMPT] },
  'before the page has its close listener (its options held)': {
    hold: { command: 'call', name: 'load_options', at: 'answer' },
    expected: [STARTING_BOX],
  },
  'with its close listener, the copy not yet back (the copy held)': {
    hold: { command: 'call', name: 'bridge|take_recovery_copy', at: 'answer' },
    // Ctrl+Shift+S opens the save dialog once the page's keys are listened to, which is where it
    // starts listening for the close request too.
    listening: true,
    expected: [STARTING_BOX],
  },
  'after the copy is back': {
    hold: { command: 'call', name: 'bridge|recovery_copy_restored', at: 'answer' },
    expected: [PAGE_PROMPT],
  },
};

/** Waits until the reloaded page listens to its keys: its save dialog (cancelled) was asked for. */
function waitUntilListening() {
  const saveDialogs = () => app.record().filter((entry) => entry.kind === 'save').length;
  return pressKeysUntil(app, 'ctrl+shift+s', 'the reloaded page to open its save dialog', () => saveDialogs() > 0, { everyMs: 1000 });
}

for (const [size, spawns, moments] of [
  ['small', SMALL_SPAWNS, Object.keys(MOMENTS)],
  ['28 MB', HUGE_SPAWNS, ['at once', 'with its close listener, the copy not yet back (the copy held)', 'after the copy is back']],
]) {
  for (const moment of moments) {
    test(`closing a ${size} level's reloading page ${moment} asks first; "取消" keeps the edits for Ctrl+S`, async () => {
      const { hold, listening, expected } = MOMENTS[moment];
      const path = await typeUntilKept(app, spawns);
      const id = hold && app.hold(hold);
      await killAndReload();
      if (id) await app.heldAt(id);
      if (listening) await waitUntilListening();

      app.answerDialogs('Cancel');
      await closeWindow(WINDOW_TITLE);
      await until('a question before the window closes', () => messageBoxes(app).length === 2 || !app.programRunning());
      assert.ok(app.programRunning(), 'the program ended without a question');
      const [, asked] = messageBoxes(app);
      assert.ok(expected.some((box) => isDeepStrictEqual(box, asked)), `asked ${JSON.stringify(asked)}`);

      if (id) app.release(id);
      await saveWithKeys(path);
      assert.equal(JSON.parse(readFileSync(path, 'utf8')).WaveManager.Wave[0].Spawn.length, spawns);
      assert.ok(app.programRunning());
    });
  }
}

test('"重新加载" while the page starts loads it again, and the edits come back', async () => {
  const path = await typeUntilKept(app, SMALL_SPAWNS);
  const id = app.hold({ command: 'call', name: 'bridge|take_recovery_copy', at: 'answer' });
  await killAndReload();
  await app.heldAt(id);
  app.answerDialogs('Reload');
  await closeWindow(WINDOW_TITLE);
  await until('the question', () => messageBoxes(app).length === 2);
  assert.deepEqual(messageBoxes(app)[1], STARTING_BOX);
  // The held answer was meant for the page that was loaded again: nobody hears it.
  app.release(id);
  await saveWithKeys(path);
});

test('"不保存" while the page starts ends the program', async () => {
  await typeUntilKept(app, SMALL_SPAWNS);
  const id = app.hold({ command: 'call', name: 'load_options', at: 'answer' });
  await killAndReload();
  await app.heldAt(id);
  app.answerDialogs('DontSave');
  await closeWindow(WINDOW_TITLE);
  await until('the program to end', () => !app.programRunning());
  assert.deepEqual(messageBoxes(app).slice(1), [STARTING_BOX]);
});

test('a page reloaded with nothing kept closes at once while it starts', async () => {
  await openLevel(app, levelWithSpawns('甲', SMALL_SPAWNS), { name: 'a.json', compact: true });
  const id = app.hold({ command: 'call', name: 'load_options', at: 'answer' });
  app.answerDialogs('Reload');
  killPage(app);
  await waitForPageGone(app);
  await app.heldAt(id);
  await closeWindow(WINDOW_TITLE);
  await until('the program to end', () => !app.programRunning());
  assert.deepEqual(messageBoxes(app), [reloadBox(false)]);
});
