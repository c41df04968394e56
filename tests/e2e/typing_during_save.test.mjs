// A save of a large level takes a moment, during which the window takes input: what the user
// types meanwhile is not in the file, so the document stays marked as changed, and the next
// save writes it.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { launchApp } from './harness/app.mjs';
import { openLevel, openPage } from './harness/editor.mjs';
import { pressKeys, pressWithControl } from './harness/keyboard.mjs';
import { pointerClick, textOf, waitFor, waitForLayout, waitForShownMessage, shownMessages } from './harness/page.mjs';

let app;
before(async () => {
  app = await launchApp();
  await waitForLayout(app);
});
after(() => app?.close());

const ZOMBIES = ['ZombieNormal', 'ZombieCone', 'ZombiePail'];
const spawns = Array.from({ length: 100_000 }, (_, at) => ({ Zombie: ZOMBIES[at % 3], Num: 1 + (at % 7), Line: 1 + (at % 5) }));
const level = { LevelName: '长关卡', WaveManager: { FlagWaveInterval: 1, Wave: [{ Spawn: spawns }] } };

const nameField = '.level-name input';
const nameInFile = (path) => JSON.parse(readFileSync(path, 'utf8')).LevelName;

async function saveWithKeys(typedAfter = '') {
  const before = (await shownMessages(app)).length;
  await pressWithControl(app, 's');
  if (typedAfter) await pressKeys(app, typedAfter);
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
  await saveWithKeys('BCD');
  await waitFor(app, 'return document.querySelector(arguments[0]).value === "ABCD"', [nameField], { what: 'the name to read ABCD' });

  // Whenever the letters landed, the title may only lose its mark when the file holds them.
  const title = await textOf(app, '.file-title');
  assert.ok(title.endsWith(' *') || nameInFile(path) === 'ABCD', `the title "${title}" over a file named "${nameInFile(path)}"`);

  await saveWithKeys();
  assert.equal(nameInFile(path), 'ABCD');
  await waitFor(app, 'return document.querySelector(".file-title").textContent === " typed-during-save.json"', [], { what: 'the title without its mark' });
  assert.deepEqual(JSON.parse(readFileSync(path, 'utf8')).WaveManager.Wave[0].Spawn, spawns);
});
