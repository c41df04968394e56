// A save of a large level takes a moment, during which the window takes input: what the user
// types meanwhile is not in the file, so the document stays marked as changed, and the next
// save writes it. The program holds the save's answer until the letters are typed, so they
// always land during the save.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { launchApp } from './harness/app.mjs';
import { openLevel, openPage } from './harness/editor.mjs';
import { pressKeys, pressWithControl } from './harness/keyboard.mjs';
import { levelWithSpawns } from './harness/levels.mjs';
import { pointerClick, waitFor, waitForLayout, waitForText, shownMessages } from './harness/page.mjs';

let app;
before(async () => {
  app = await launchApp();
  await waitForLayout(app);
});
after(() => app?.close());

const level = levelWithSpawns('长关卡', 100_000);
const nameField = '.level-name input';
const nameInFile = (path) => JSON.parse(readFileSync(path, 'utf8')).LevelName;

async function waitForSaved(before) {
  await waitFor(app, 'return (window.__shownMessages ?? []).slice(arguments[0]).some((m) => m.text === "文件保存成功")', [before], {
    what: 'the message "文件保存成功"',
  });
}

test('letters typed while a level of 100,000 spawns is saved leave it marked unsaved, and the next save writes them', async () => {
  const path = await openLevel(app, level, { name: 'typed-during-save.json' });
  await openPage(app, 'basic');
  await pointerClick(app, nameField);
  await pressWithControl(app, 'a');
  await pressKeys(app, 'A');

  const write = app.hold({ command: 'write', path, at: 'answer' });
  let before = (await shownMessages(app)).length;
  await pressWithControl(app, 's');
  await app.heldAt(write);
  await pressKeys(app, 'BCD');
  await waitFor(app, 'return document.querySelector(arguments[0]).value === "ABCD"', [nameField], { what: 'the name to read ABCD' });
  app.release(write);
  await waitForSaved(before);
  assert.equal(nameInFile(path), 'A');
  await waitForText(app, '.file-title', 'typed-during-save.json *');

  before = (await shownMessages(app)).length;
  await pressWithControl(app, 's');
  await waitForSaved(before);
  assert.equal(nameInFile(path), 'ABCD');
  await waitForText(app, '.file-title', 'typed-during-save.json');
  assert.deepEqual(JSON.parse(readFileSync(path, 'utf8')).WaveManager.Wave[0].Spawn, level.WaveManager.Wave[0].Spawn);
});
