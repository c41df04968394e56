// Work that takes a moment on a large file (a save, a file being read) ends after the user went
// on: it acts only on the document it began with, and never hides or takes over another.
import { afterEach, beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { launchApp } from './harness/app.mjs';
import { openLevel, openPage } from './harness/editor.mjs';
import { pressKeys, pressWithControl, KEY } from './harness/keyboard.mjs';
import { desktop } from './harness/layout.mjs';
import { answerConfirm } from './harness/widgets.mjs';
import { click, pointerClick, shownMessages, textOf, waitFor, waitForLayout, waitForMessage, waitForText } from './harness/page.mjs';

let app;
beforeEach(async () => {
  app = await launchApp();
  await waitForLayout(app);
});
afterEach(() => app?.close());

const nameField = '.level-name input';
const readLevel = (path) => JSON.parse(readFileSync(path, 'utf8'));

/** Waits for the `count`th message with this text since the layout was ready. */
function waitForNthMessage(text, count) {
  return waitFor(app, 'return (window.__shownMessages ?? []).filter((m) => m.text === arguments[0]).length >= arguments[1]', [text, count], {
    what: `message "${text}" shown ${count} times`,
  });
}

test('a level of 600,000 spawns saved while a snapshot of another is restored: the other keeps its own name, path and mark', async () => {
  const pathB = await openLevel(app, { LevelName: '乙' }, { name: 'b.json' });
  await click(app, desktop.snapshotSave);
  await waitForMessage(app, '配置快照已保存');

  const ZOMBIES = ['ZombieNormal', 'ZombieCone', 'ZombiePail'];
  const spawns = Array.from({ length: 600_000 }, (_, at) => ({ Zombie: ZOMBIES[at % 3], Num: 1 + (at % 7), Line: 1 + (at % 5) }));
  const pathA = await openLevel(app, { LevelName: '甲', WaveManager: { FlagWaveInterval: 1, Wave: [{ Spawn: spawns }] } }, { name: 'a.json' });
  await openPage(app, 'basic');
  await pointerClick(app, nameField);
  await pressKeys(app, KEY.end, 'X');
  await waitForText(app, desktop.fileTitle, 'a.json *');

  await pressWithControl(app, 's');
  await click(app, desktop.snapshotRestore);
  await answerConfirm(app, '确定');
  await waitForMessage(app, '配置快照已恢复');
  await waitForNthMessage('文件保存成功', 1);
  const order = (await shownMessages(app)).map((m) => m.text).filter((text) => text === '配置快照已恢复' || text === '文件保存成功');
  console.log(`the save ended ${order[0] === '配置快照已恢复' ? 'after' : 'before'} the snapshot was restored`);

  // The window shows B under its own name, path and mark, whenever the save of A ended.
  assert.equal(await textOf(app, desktop.fileTitle), 'b.json *');
  assert.equal(await waitFor(app, `return document.querySelector(arguments[0]).value`, [nameField]), '乙');
  const savedA = readLevel(pathA);
  assert.equal(savedA.LevelName, '甲X');
  assert.equal(savedA.WaveManager.Wave[0].Spawn.length, spawns.length);

  // Ctrl+S writes B where it came from; A's file keeps A.
  await pressWithControl(app, 's');
  await waitForNthMessage('文件保存成功', 2);
  await waitForText(app, desktop.fileTitle, 'b.json');
  assert.equal(readLevel(pathB).LevelName, '乙');
  assert.equal(readLevel(pathA).LevelName, '甲X');
});

test('a letter typed while a 40 MB file that is not JSON is read stays, marked unsaved, and is saved', async () => {
  const path = await openLevel(app, { LevelName: '小关卡' }, { name: 'small.json' });
  await openPage(app, 'basic');
  await waitForText(app, desktop.fileTitle, 'small.json');
  const broken = app.path('home/Documents/broken.json');
  writeFileSync(broken, `{"LevelName":"坏","Pad":"${'x'.repeat(40 * 1024 * 1024)}`);

  const before = (await shownMessages(app)).length;
  app.answerDialogs(broken);
  await click(app, desktop.openButton);
  await pointerClick(app, nameField);
  await pressKeys(app, KEY.end, 'Z');
  const failure = await waitFor(app, 'return (window.__shownMessages ?? []).slice(arguments[0]).find((m) => m.type === "error") ?? null', [before], {
    what: 'the message that the file cannot be opened',
  });
  assert.match(failure.text, /^打开文件失败: JSON文件格式错误/);

  assert.equal(await waitFor(app, `return document.querySelector(arguments[0]).value`, [nameField]), '小关卡Z');
  await waitForText(app, desktop.fileTitle, 'small.json *');
  await pressWithControl(app, 's');
  await waitForText(app, desktop.fileTitle, 'small.json');
  assert.equal(readLevel(path).LevelName, '小关卡Z');
});
