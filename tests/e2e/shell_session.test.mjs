// Recent files, the snapshot slot and the About panel of the desktop layout, across a restart.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { launchApp, SHOWN_VERSION } from './harness/app.mjs';
import { desktop } from './harness/layout.mjs';
import { WAIT_LIMIT_MS } from './harness/limits.mjs';
import {
  answerConfirm,
  click,
  clickWithMouse,
  isShown,
  sleep,
  waitFor,
  waitForLayout,
  waitForMessage,
  waitForText,
} from './harness/page.mjs';


let app;
before(async () => {
  app = await launchApp({
    files: {
      'home/Documents/a.json': '{"LevelName":"A"}',
      'home/Documents/b.json': '{"LevelName":"B"}',
    },
  });
  await waitForLayout(app);
});
after(() => app?.close());

const doc = (name) => join(app.documents, name);
const userConfig = () => JSON.parse(readFileSync(join(app.dataDir, 'user-config.json'), 'utf8'));

/** Waits until the stored recent files read `expected`: the list is saved after the title changed. */
async function storedRecentFiles(expected) {
  const deadline = Date.now() + WAIT_LIMIT_MS;
  for (;;) {
    let stored;
    try {
      stored = userConfig().recentFiles;
    } catch {
      // not written yet
    }
    if (JSON.stringify(stored) === JSON.stringify(expected) || Date.now() > deadline) return stored;
    await sleep(50);
  }
}

async function open(name) {
  app.answerDialogs(doc(name));
  await click(app, desktop.openButton);
  await waitForText(app, '.file-title', name);
}

/** The recent-files drop-down: [{label, title}] or the disabled placeholder text. */
async function recentMenu() {
  await click(app, desktop.openArrow);
  await waitFor(app, `return document.querySelectorAll('.recent-files-menu .el-dropdown-menu__item').length > 0`);
  return app.session.executeSync(`return [...document.querySelectorAll('.recent-files-menu .el-dropdown-menu__item')]
    .map((item) => ({ label: item.textContent.trim(), title: item.getAttribute('title'), disabled: item.getAttribute('aria-disabled') === 'true' }))`);
}

test('the recent-files list starts empty, follows opening and survives a restart', async () => {
  assert.deepEqual(await recentMenu(), [{ label: '无最近文件', title: null, disabled: true }]);
  await open('a.json');
  await open('b.json');
  await open('a.json');
  assert.deepEqual(await storedRecentFiles([doc('a.json'), doc('b.json')]), [doc('a.json'), doc('b.json')]);

  await app.restart();
  await waitForLayout(app);
  assert.deepEqual(await recentMenu(), [
    { label: 'a.json', title: doc('a.json'), disabled: false },
    { label: 'b.json', title: doc('b.json'), disabled: false },
  ]);
});

test('a recent file that no longer exists is removed without a message', async () => {
  rmSync(doc('b.json'));
  await click(app, '.recent-file-item', 'b.json');
  assert.deepEqual(await storedRecentFiles([doc('a.json')]), [doc('a.json')]);
  const messages = await app.session.executeSync('return window.__shownMessages');
  assert.deepEqual(messages, []);
  assert.equal(await app.session.executeSync(`return document.querySelector('.file-title').textContent`), ' 未命名文件');

  await click(app, desktop.openArrow);
  await click(app, '.recent-file-item', 'a.json');
  assert.equal(await waitForMessage(app, 'JSON文件加载成功'), 'success');
  await waitForText(app, '.file-title', 'a.json');
});

test('the snapshot slot: the first store asks nothing, later ones ask, restoring asks', async () => {
  assert.equal(await isShown(app, '.snapshot-restore.disabled'), true);
  await click(app, '.snapshot-save');
  await waitForMessage(app, '配置快照已保存');
  const slot = () => JSON.parse(readFileSync(join(app.dataDir, 'config-snapshot.json'), 'utf8'));
  assert.deepEqual(
    { fileName: slot().fileName, filePath: slot().filePath, data: slot().data.LevelName },
    { fileName: 'a.json', filePath: doc('a.json'), data: 'A' },
  );

  app.answerDialogs(doc('c.json'));
  await click(app, '.save-as-button');
  await waitForText(app, '.file-title', 'c.json');
  await click(app, '.snapshot-save');
  await waitForText(app, '.el-message-box__title', '确认保存快照');
  await answerConfirm(app, '取消');
  assert.equal(slot().fileName, 'a.json');

  await app.restart();
  await waitForLayout(app);
  assert.equal(await isShown(app, '.snapshot-restore.disabled'), false);
  await click(app, '.snapshot-restore');
  await waitForText(app, '.el-message-box__title', '确认读取快照');
  await answerConfirm(app, '确定');
  assert.equal(await waitForMessage(app, '配置快照已恢复'), 'success');
  await waitForText(app, '.file-title', 'a.json *');
});

test('the About panel shows the version, checks on demand and closes by a click outside', async () => {
  await click(app, '.about-control');
  await waitForText(app, '.about-header', '关于软件');
  assert.equal(await waitFor(app, `return document.querySelector('.about-version')?.textContent.trim()`), `版本 ${SHOWN_VERSION}`);
  // The application icon is a file of its own, fetched when shown.
  assert.ok(await waitFor(app, `const icon = document.querySelector('.about-icon'); return icon?.complete && icon.naturalWidth > 0`));
  await click(app, '.about-check-update');
  // The shipped service address does not resolve here: the manual check reports its failure.
  const failure = await waitFor(app, `return (window.__shownMessages ?? []).find((m) => m.text.startsWith('检查更新失败: ')) ?? null`);
  assert.equal(failure.type, 'error');
  assert.equal(await isShown(app, '.about-header'), true);
  await clickWithMouse(app, '.el-overlay-dialog');
  await waitFor(app, `return ![...document.querySelectorAll('.about-header')].some((e) => e.getClientRects().length > 0)`);
});
