// The desktop layout's file actions on the real program: first start, open, save, save as.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fixture, launchApp } from './harness/app.mjs';
import { desktop } from './harness/layout.mjs';
import {
  answerConfirm,
  click,
  pressKey,
  shownMessages,
  waitForLayout,
  waitForMessage,
  waitForRecord,
  waitForText,
} from './harness/page.mjs';

const LEVEL = fixture('shell-level.json');
// What saving the level unchanged writes: the file form, compact, keys in the templates' order.
const SAVED = fixture('shell-level.saved.json');

let app;
before(async () => {
  app = await launchApp({ files: { 'home/Documents/level.json': LEVEL } });
  await waitForLayout(app);
});
after(() => app?.close());

const userConfig = () => readFileSync(join(app.dataDir, 'user-config.json'), 'utf8');

test('the first start writes the user configuration with an empty recent-files list', async () => {
  assert.equal(userConfig(), '{\n  "recentFiles": []\n}');
  assert.equal(await app.session.executeSync(`return document.querySelector('.file-title').textContent`), ' 未命名文件');
  assert.equal(await app.session.executeSync(`return getComputedStyle(document.querySelector('.side-bar')).width`), '200px');
  const contextMenuShown = await app.session.executeSync(
    `return document.body.dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true }))`,
  );
  assert.equal(contextMenuShown, false, 'the webview context menu is suppressed');
});

test('Ctrl+Shift+S asks for a place to save as; cancelling shows nothing', async () => {
  app.answerDialogs(null);
  assert.equal(await pressKey(app, { key: 'S', ctrlKey: true, shiftKey: true }), true);
  const [request] = await waitForRecord(app, 1);
  assert.equal(request.kind, 'save');
  assert.deepEqual(await shownMessages(app), []);
  assert.equal(userConfig(), '{\n  "recentFiles": []\n}');
});

test('"打开文件" opens the level chosen in the open dialog', async () => {
  const path = join(app.documents, 'level.json');
  app.answerDialogs(path);
  await click(app, desktop.openButton);
  assert.equal(await waitForMessage(app, 'JSON文件加载成功'), 'success');
  await waitForText(app, '.file-title', 'level.json');
  const request = (await waitForRecord(app, 2))[1];
  assert.equal(request.kind, 'open');
  assert.deepEqual(request.options.filters, [{ name: 'JSON Files', extensions: ['json'] }]);
  assert.deepEqual(JSON.parse(userConfig()).recentFiles, [path]);
});

test('"另存为" writes the file form compact, byte for byte', async () => {
  const target = join(app.documents, 'copy.json');
  app.answerDialogs(target);
  await click(app, '.save-as-button');
  assert.equal(await waitForMessage(app, '文件另存为成功'), 'success');
  assert.equal(readFileSync(target, 'utf8'), SAVED);
  await waitForText(app, '.file-title', 'copy.json');
  assert.deepEqual(JSON.parse(userConfig()).recentFiles, [target, join(app.documents, 'level.json')]);
});

test('"保存" writes to the open file; Ctrl+S does nothing without changes', async () => {
  const path = join(app.documents, 'level.json');
  app.answerDialogs(path);
  await click(app, desktop.openButton);
  await waitForText(app, '.file-title', 'level.json');
  const requests = app.record().length;
  assert.equal(await pressKey(app, { key: 's', ctrlKey: true }), true);
  assert.equal(readFileSync(path, 'utf8'), LEVEL);

  // Storing and restoring the snapshot marks the same document as changed.
  await click(app, '.snapshot-save');
  await waitForMessage(app, '配置快照已保存');
  await click(app, '.snapshot-restore');
  await answerConfirm(app, '确定');
  await waitForText(app, '.file-title', 'level.json *');
  await pressKey(app, { key: 's', ctrlKey: true });
  assert.equal(await waitForMessage(app, '文件保存成功'), 'success');
  await waitForText(app, '.file-title', 'level.json');
  assert.equal(readFileSync(path, 'utf8'), SAVED);
  assert.equal(app.record().length, requests, 'no dialog for a file that has a path');
});
