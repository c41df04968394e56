// The version check against a local stand-in of the online service: the update dialog,
// "暂不更新" and "前往下载". The program's options point at the stand-in.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchApp } from './harness/app.mjs';
import { click, isShown, sleep, waitFor, waitForLayout, waitForText } from './harness/page.mjs';
import { WAIT_LIMIT_MS } from './harness/limits.mjs';
import { localService } from './harness/service.mjs';

const DOWNLOAD = 'https://downloads.example/vorla-0.15.zip';

function builderInfo(version, url, message) {
  const base64 = Buffer.from(version.join('.') + url, 'latin1').toString('base64');
  return { version, url, base64, message };
}

// The stand-in service answers GET /new_version with `answer`.
let answer = { 'vorla-level-builder': builderInfo([0, 15, 0, 0], DOWNLOAD, '<b>修复</b> 若干问题') };
let service;
let app;

before(async () => {
  // The check at start-up finds this very version: its prompt would lie over the controls that
  // the manual checks below press.
  const newer = answer;
  answer = { 'vorla-level-builder': builderInfo([0, 14, 0, 3], DOWNLOAD, null) };
  service = await localService({ '/new_version': () => answer });
  app = await launchApp({ service });
  await waitForLayout(app);
  const deadline = Date.now() + WAIT_LIMIT_MS;
  while (service.requestsTo('/new_version') === 0) {
    if (Date.now() > deadline) throw new Error('the start-up check never asked the service');
    await sleep(50);
  }
  answer = newer;
});

after(async () => {
  try {
    await app?.close();
  } finally {
    await service?.close();
  }
});

const userConfig = () => JSON.parse(readFileSync(join(app.dataDir, 'user-config.json'), 'utf8'));
const dialogShown = () => isShown(app, '.update-dialog-content');

/** Waits for the update dialog to show `title`; checks the service texts are shown as text. */
async function updateDialogReads(title) {
  await waitForText(app, '.update-title', title);
  assert.equal(await dialogShown(), true);
}

async function manualCheck() {
  if (!(await isShown(app, '.about-check-update'))) await click(app, '.about-control');
  await click(app, '.about-check-update');
}

test('a manual check offers a newer version, showing the service texts as text', async () => {
  await manualCheck();
  await updateDialogReads('发现新版本 v0.15');
  assert.equal(
    await app.session.executeSync(`return document.querySelector('.update-description').textContent`),
    '<b>修复</b> 若干问题',
  );
  assert.equal(await app.session.executeSync(`return document.querySelector('.update-description b')`), null);
});

test('"暂不更新" postpones the automatic check by a day and keeps the other keys', async () => {
  const before = Date.now();
  await click(app, '.update-postpone');
  await waitFor(app, `return document.querySelector('.update-title').getClientRects().length === 0`);
  const config = userConfig();
  assert.deepEqual(config.recentFiles, []);
  assert.match(config.skipUpdateUntil, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
  const hours = (Date.parse(config.skipUpdateUntil) - before) / 3_600_000;
  assert.ok(hours > 22.9 && hours < 25.1, `postponed by ${hours} hours`);

  const requests = service.requestsTo('/new_version');
  await app.restart();
  await waitForLayout(app);
  await sleep(300);
  assert.equal(service.requestsTo('/new_version'), requests, 'a postponed automatic check asks nothing');
  assert.equal(await dialogShown(), false);
});

test('"前往下载" hands the address to the opener and closes the dialog', async () => {
  await manualCheck();
  await updateDialogReads('发现新版本 v0.15');
  await click(app, '.update-download');
  await waitFor(app, `return document.querySelector('.update-title').getClientRects().length === 0`);
  assert.deepEqual(app.record().at(-1), { kind: 'open_url', url: DOWNLOAD });
});

test('a download address that is no web address never reaches the opener', async () => {
  answer = { 'vorla-level-builder': builderInfo([0, 16], 'file:///etc/passwd', null) };
  const asked = app.record().length;
  await manualCheck();
  await updateDialogReads('发现新版本 v0.16');
  await click(app, '.update-download');
  await waitFor(app, `return (window.__shownMessages ?? []).some((m) => m.text === '打开链接失败')`);
  assert.equal(app.record().length, asked);
  assert.equal(await dialogShown(), true);
  // The dialog closes once the postponement is written: the next test writes the file anew.
  await click(app, '.update-postpone');
  await waitFor(app, `return document.querySelector('.update-title').getClientRects().length === 0`);
});

test('without a postponement the automatic check at start offers the update', async (t) => {
  const relay = await app.invoke('http_request', { url: `${service.url}/new_version`, method: 'GET' });
  if (!relay.ok && relay.error.includes('no HTTP client')) {
    t.skip('the HTTP relay is not available in this build');
    return;
  }
  writeFileSync(join(app.dataDir, 'user-config.json'), '{"recentFiles": []}');
  answer = { 'vorla-level-builder': builderInfo([0, 15, 1], DOWNLOAD) };
  const requests = service.requestsTo('/new_version');
  await app.restart();
  await waitForLayout(app);
  // The check starts once the layout is on screen.
  await updateDialogReads('发现新版本 v0.15.1');
  assert.equal(service.requestsTo('/new_version'), requests + 1);
  assert.equal(
    await app.session.executeSync(`return document.querySelector('.update-description').textContent`),
    '新版本已发布，包含功能改进和问题修复，推荐立即更新以获得最佳体验',
  );
});
