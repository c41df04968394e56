// The save prompt before opening and before closing, with each of its three answers.
import { after, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fixture, launchApp } from './harness/app.mjs';
import { desktop } from './harness/layout.mjs';
import {
  answerConfirm,
  click,
  requestClose,
  sleep,
  waitForLayout,
  waitForMessage,
  waitForRecord,
  waitForText,
  waitForWindowGone,
} from './harness/page.mjs';

const LEVEL = fixture('shell-level.json');
const SAVED = fixture('shell-level.saved.json');
const OTHER = '{"LevelName":"其他"}';

async function start() {
  const app = await launchApp({ files: { 'home/Documents/level.json': LEVEL, 'home/Documents/other.json': OTHER } });
  await waitForLayout(app);
  return app;
}

async function storeSnapshot(app) {
  await click(app, '.snapshot-save');
  await waitForMessage(app, '配置快照已保存');
}

/** Restoring the stored snapshot puts its document back, marked as changed. */
async function makeChanges(app, fileName) {
  await click(app, '.snapshot-restore');
  await answerConfirm(app, '确定');
  await waitForText(app, '.file-title', `${fileName} *`);
}

async function openPath(app, path) {
  app.answerDialogs(path);
  await click(app, desktop.openButton);
}

const kinds = (record) => record.map((entry) => entry.kind);

describe('with a changed level open', () => {
  let app;
  after(() => app?.close());
  const level = () => join(app.documents, 'level.json');
  const other = () => join(app.documents, 'other.json');

  test('Cancel before opening keeps the document and opens nothing', async () => {
    app = await start();
    await openPath(app, level());
    await waitForText(app, '.file-title', 'level.json');
    await storeSnapshot(app);
    await makeChanges(app, 'level.json');
    const asked = app.record().length;
    app.answerDialogs('Cancel');
    await click(app, desktop.openButton);
    const record = await waitForRecord(app, asked + 1);
    assert.deepEqual(record.at(-1), {
      kind: 'message',
      title: '打开文件前保存确认',
      text: record.at(-1).text,
    });
    await sleep(300);
    assert.equal(app.record().length, asked + 1, 'no open dialog after Cancel');
    await waitForText(app, '.file-title', 'level.json *');
  });

  test('DontSave opens the chosen file and leaves the old one alone', async () => {
    const asked = app.record().length;
    app.answerDialogs('DontSave');
    await openPath(app, other());
    await waitForText(app, '.file-title', 'other.json');
    assert.deepEqual(kinds(app.record().slice(asked)), ['message', 'open']);
    assert.equal(readFileSync(level(), 'utf8'), LEVEL);
  });

  test('Save writes the changed file to its own path, then opens', async () => {
    await makeChanges(app, 'level.json');
    const asked = app.record().length;
    app.answerDialogs('Save');
    await openPath(app, other());
    await waitForText(app, '.file-title', 'other.json');
    assert.deepEqual(kinds(app.record().slice(asked)), ['message', 'open']);
    assert.equal(readFileSync(level(), 'utf8'), SAVED);
  });

  test('closing: Cancel keeps the window, DontSave closes it without writing', async () => {
    await makeChanges(app, 'level.json');
    const asked = app.record().length;
    app.answerDialogs('Cancel');
    await requestClose(app);
    const record = await waitForRecord(app, asked + 1);
    assert.equal(record.at(-1).title, '关闭窗口前保存确认');
    await sleep(300);
    await waitForText(app, '.file-title', 'level.json *');

    app.answerDialogs('DontSave');
    await requestClose(app);
    await waitForWindowGone(app);
    assert.equal(readFileSync(level(), 'utf8'), SAVED);
  });
});

test('closing an untitled changed level: Save asks for a place, writes, then closes', async () => {
  const app = await start();
  try {
    await storeSnapshot(app);
    await makeChanges(app, '未命名文件');
    const target = join(app.documents, 'new.json');
    app.answerDialogs('Save', target);
    await requestClose(app);
    await waitForWindowGone(app);
    assert.deepEqual(kinds(app.record()), ['message', 'save']);
    const saved = JSON.parse(readFileSync(target, 'utf8'));
    assert.equal(typeof saved, 'object');
    assert.ok(!readFileSync(target, 'utf8').includes('\n'), 'level files are written compact');
  } finally {
    await app.close();
  }
});
