// Work that takes a moment on a large file (a save, a file being read, the folder tidy) ends
// after the user went on: it acts only on the document it began with, never hides or takes over
// another without asking, and never writes an older state over a file the user saved. The
// program holds the write or the read in question until the user's step is done, so the order
// each test is about always happens.
import { afterEach, beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { launchApp } from './harness/app.mjs';
import { openLevel, openPage } from './harness/editor.mjs';
import { pressKeys, pressWithControl, KEY } from './harness/keyboard.mjs';
import { desktop } from './harness/layout.mjs';
import { HUGE_SPAWNS, levelWithSpawns } from './harness/levels.mjs';
import { answerConfirm } from './harness/widgets.mjs';
import { click, pointerClick, shownMessages, textOf, waitFor, waitForLayout, waitForMessage, waitForRecord, waitForText } from './harness/page.mjs';

let app;
beforeEach(async () => {
  app = await launchApp();
  await waitForLayout(app);
});
afterEach(() => app?.close());

const nameField = '.level-name input';
const readLevel = (path) => JSON.parse(readFileSync(path, 'utf8'));
const nameShown = () => waitFor(app, `return document.querySelector(arguments[0]).value`, [nameField]);
const recentFiles = () => JSON.parse(readFileSync(join(app.dataDir, 'user-config.json'), 'utf8')).recentFiles;
const SAVE_PROMPT = { kind: 'message', title: '打开文件前保存确认', text: '当前文件还没有保存，是否要保存？' };

/** Waits for the `count`th message with this text since the layout was ready. */
function waitForNthMessage(text, count) {
  return waitFor(app, 'return (window.__shownMessages ?? []).filter((m) => m.text === arguments[0]).length >= arguments[1]', [text, count], {
    what: `message "${text}" shown ${count} times`,
  });
}

/** The first message since `before` that starts with `text`. */
function waitForMessageStarting(text, before) {
  return waitFor(app, 'return (window.__shownMessages ?? []).slice(arguments[1]).find((m) => m.text.startsWith(arguments[0])) ?? null', [text, before], {
    what: `a message starting "${text}"`,
  });
}

/** Types `letter` at the end of the level name on the basic page. */
async function typeIntoName(letter) {
  await pointerClick(app, nameField);
  await pressKeys(app, KEY.end, letter);
}

/** Stores a small level "乙" (b.json) in the snapshot slot; answers its path. */
async function snapshotOfB() {
  const pathB = await openLevel(app, { LevelName: '乙' }, { name: 'b.json' });
  await click(app, desktop.snapshotSave);
  await waitForMessage(app, '配置快照已保存');
  return pathB;
}

async function restoreSnapshot() {
  await click(app, desktop.snapshotRestore);
  await answerConfirm(app, '确定');
  await waitForMessage(app, '配置快照已恢复');
}

test('a 28 MB level saved while a snapshot of another is restored: the other keeps its own name, path and mark', async () => {
  const pathB = await snapshotOfB();
  const pathA = await openLevel(app, levelWithSpawns('甲', HUGE_SPAWNS), { name: 'a.json', compact: true });
  await openPage(app, 'basic');
  await typeIntoName('X');
  await waitForText(app, desktop.fileTitle, 'a.json *');

  // The save's answer waits until the snapshot is restored: the save ends after it.
  const write = app.hold({ command: 'write', path: pathA, at: 'answer' });
  await pressWithControl(app, 's');
  await app.heldAt(write);
  await restoreSnapshot();
  app.release(write);
  await waitForNthMessage('文件保存成功', 1);

  // The window shows B under its own name, path and mark; the recent files name what was written.
  assert.equal(await textOf(app, desktop.fileTitle), 'b.json *');
  assert.equal(await nameShown(), '乙');
  const savedA = readLevel(pathA);
  assert.equal(savedA.LevelName, '甲X');
  assert.equal(savedA.WaveManager.Wave[0].Spawn.length, HUGE_SPAWNS);
  assert.equal(recentFiles()[0], pathA);

  // Ctrl+S writes B where it came from; A's file keeps A.
  await pressWithControl(app, 's');
  await waitForNthMessage('文件保存成功', 2);
  await waitForText(app, desktop.fileTitle, 'b.json');
  assert.equal(readLevel(pathB).LevelName, '乙');
  assert.equal(readLevel(pathA).LevelName, '甲X');
});

test('"打开文件" over an edited level, "保存", and a snapshot restored while it is written: the open asks again, and "取消" keeps the restored level', async () => {
  await snapshotOfB();
  const pathA = await openLevel(app, { LevelName: '甲' }, { name: 'a.json' });
  await openPage(app, 'basic');
  await typeIntoName('X');
  await waitForText(app, desktop.fileTitle, 'a.json *');

  const write = app.hold({ command: 'write', path: pathA, at: 'answer' });
  app.answerDialogs('Save', 'Cancel');
  const asked = app.record().length;
  await click(app, desktop.openButton);
  await app.heldAt(write);
  await restoreSnapshot();
  app.release(write);

  const requests = (await waitForRecord(app, asked + 2)).slice(asked);
  assert.deepEqual(requests, [SAVE_PROMPT, SAVE_PROMPT]);
  assert.equal(readLevel(pathA).LevelName, '甲X');
  await waitForText(app, desktop.fileTitle, 'b.json *');
  assert.equal(await nameShown(), '乙');
});

test('a letter typed while a 28 MB chosen file is read: the open asks first, and "取消" keeps the letter, marked unsaved', async () => {
  const path = await openLevel(app, { LevelName: '小关卡' }, { name: 'small.json' });
  await openPage(app, 'basic');
  await waitForText(app, desktop.fileTitle, 'small.json');
  const big = app.write('home/Documents/big.json', JSON.stringify(levelWithSpawns('大', HUGE_SPAWNS)));

  const read = app.hold({ command: 'read', path: big, at: 'start' });
  app.answerDialogs(big, 'Cancel');
  const asked = app.record().length;
  await click(app, desktop.openButton);
  await app.heldAt(read);
  await typeIntoName('Z');
  await waitForText(app, desktop.fileTitle, 'small.json *');
  app.release(read);

  const requests = (await waitForRecord(app, asked + 2)).slice(asked);
  assert.deepEqual(requests.map((request) => request.kind), ['open', 'message']);
  assert.deepEqual(requests[1], SAVE_PROMPT);
  assert.equal(await nameShown(), '小关卡Z');
  assert.equal(await textOf(app, desktop.fileTitle), 'small.json *');
  await pressWithControl(app, 's');
  await waitForText(app, desktop.fileTitle, 'small.json');
  assert.equal(readLevel(path).LevelName, '小关卡Z');
});

test('a letter typed while a 40 MB file that is not JSON is read stays, marked unsaved, and is saved', async () => {
  const path = await openLevel(app, { LevelName: '小关卡' }, { name: 'small.json' });
  await openPage(app, 'basic');
  await waitForText(app, desktop.fileTitle, 'small.json');
  const broken = app.path('home/Documents/broken.json');
  writeFileSync(broken, `{"LevelName":"坏","Pad":"${'x'.repeat(40 * 1024 * 1024)}`);

  const before = (await shownMessages(app)).length;
  const read = app.hold({ command: 'read', path: broken, at: 'start' });
  app.answerDialogs(broken);
  await click(app, desktop.openButton);
  await app.heldAt(read);
  await typeIntoName('Z');
  app.release(read);
  const failure = await waitFor(app, 'return (window.__shownMessages ?? []).slice(arguments[0]).find((m) => m.type === "error") ?? null', [before], {
    what: 'the message that the file cannot be opened',
  });
  assert.match(failure.text, /^打开文件失败: JSON文件格式错误/);

  assert.equal(await nameShown(), '小关卡Z');
  await waitForText(app, desktop.fileTitle, 'small.json *');
  await pressWithControl(app, 's');
  await waitForText(app, desktop.fileTitle, 'small.json');
  assert.equal(readLevel(path).LevelName, '小关卡Z');
});

test('Ctrl+S while the folder tidy reads the 28 MB open level: the save stays, and the tidy leaves that file', async () => {
  const path = await openLevel(app, levelWithSpawns('甲', HUGE_SPAWNS), { name: 'lv/a.json', compact: true });
  await openPage(app, 'basic');
  await typeIntoName('X');
  await waitForText(app, desktop.fileTitle, 'a.json *');
  await openPage(app, 'json');

  // The tidy has read a.json, and its answer waits until the save is written.
  const read = app.hold({ command: 'read', path, at: 'answer' });
  const before = (await shownMessages(app)).length;
  app.answerDialogs(dirname(path));
  await click(app, '[data-page="json"] .tidy-button');
  await app.heldAt(read);
  await pressWithControl(app, 's');
  await waitForMessage(app, '文件保存成功');
  await waitForText(app, desktop.fileTitle, 'a.json');
  app.release(read);

  const summary = await waitForMessageStarting('批量字段排序整理完成', before);
  assert.equal(summary.text, '批量字段排序整理完成：JSON 1 个，关卡 1 个，写入 0 个，跳过 0 个，失败 1 个。失败的文件：a.json（读取后文件已被更改，未写入）');
  const saved = readLevel(path);
  assert.equal(saved.LevelName, '甲X');
  assert.equal(saved.WaveManager.Wave[0].Spawn.length, HUGE_SPAWNS);
  assert.equal(await textOf(app, desktop.fileTitle), 'a.json');
});
