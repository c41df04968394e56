// The mobile layout chosen by ?mobile=1 on the desktop: drawer, tiles, version pill, import,
// export and reset through the native dialogs, and no Android cache.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fixture, launchApp, SHOWN_VERSION } from './harness/app.mjs';
import { openDrawer } from './harness/editor.mjs';
import { click, isShown, waitFor, waitForLayout, waitForRecord, waitForShownMessage } from './harness/page.mjs';


let app;
before(async () => {
  app = await launchApp({ files: { 'home/Documents/level.json': fixture('shell-level.json') } });
  await waitForLayout(app);
  await app.session.command('POST', '/url', { url: 'app://localhost/index.html?mobile=1' });
  await waitForLayout(app);
});
after(() => app?.close());

const drawerOpen = () => isShown(app, '.drawer-backdrop');

async function tile(label) {
  await openDrawer(app);
  await click(app, '.tile', label);
}

async function drawerClosed() {
  await waitFor(app, `return !document.querySelector('.drawer-backdrop')`, [], { what: 'the drawer to close' });
}

test('the mobile layout shows the drawer with its tiles and the version pill', async () => {
  assert.equal(await isShown(app, '.app-root'), false);
  assert.equal(await app.session.executeSync(`return document.querySelector('.version-pill').textContent`), ` v${SHOWN_VERSION}`);
  assert.equal(await drawerOpen(), false);
  // The layout's own style sheet arrived with its chunk.
  assert.equal(await app.session.executeSync(`return getComputedStyle(document.querySelector('.drawer')).width`), '260px');
  await openDrawer(app);
  const labels = await app.session.executeSync(`return [...document.querySelectorAll('.tile-label')].map((e) => e.textContent)`);
  assert.deepEqual(labels, ['在线关卡', '导入关卡', '导出关卡', '重置关卡', '基础', '对话', '提示', '选卡', '场景', '波次', '事件', 'JSON']);
  await click(app, '.tile', 'JSON');
  await drawerClosed();
  // The page is a chunk of its own: it shows once loaded.
  await waitFor(app, `return [...document.querySelectorAll('[data-page="json"]')].some((e) => e.getClientRects().length > 0)`, [], {
    what: 'the JSON page',
  });
});

test('the layout fills the window without a margin, the page never scrolls, and the closed drawer casts no shadow in', async () => {
  // Closed means its slide has ended: mid-way its shadow still reaches into the window.
  await waitFor(app, `const drawer = document.querySelector('.drawer');
    return !document.querySelector('.drawer-backdrop') && drawer.getAnimations().length === 0
      && new DOMMatrix(getComputedStyle(drawer).transform).m41 < -260`, [], { what: 'the drawer closed' });
  const layout = await app.session.executeSync(`
    const root = document.querySelector('.mobile-root').getBoundingClientRect();
    const drawer = document.querySelector('.drawer').getBoundingClientRect();
    const page = document.scrollingElement;
    return {
      root: [root.left, root.top, root.width, root.height],
      pageScrolls: page.scrollHeight > page.clientHeight || page.scrollWidth > page.clientWidth,
      drawerShadowReach: drawer.right + 10,
    };`);
  assert.deepEqual(layout.root, [0, 0, 1200, 800]);
  assert.equal(layout.pageScrolls, false);
  assert.ok(layout.drawerShadowReach <= 0, `the closed drawer's shadow reaches ${layout.drawerShadowReach}px into the window`);
});

test('"导入关卡" opens the native open dialog; success stands 56px from the top', async () => {
  app.answerDialogs(join(app.documents, 'level.json'));
  await tile('导入关卡');
  const message = await waitForShownMessage(app, '关卡导入成功');
  assert.deepEqual([message.type, message.top], ['success', '56px']);
  await drawerClosed();
  const [request] = await waitForRecord(app, 1);
  assert.equal(request.kind, 'open');
});

test('"导出关卡" writes the file form through the save dialog', async () => {
  const target = join(app.documents, 'exported.json');
  app.answerDialogs(target);
  await tile('导出关卡');
  assert.equal((await waitForShownMessage(app, '关卡导出成功')).type, 'success');
  assert.equal(readFileSync(target, 'utf8'), fixture('shell-level.saved.json'));
});

test('"重置关卡" brings back the default level without asking', async () => {
  await tile('重置关卡');
  assert.equal((await waitForShownMessage(app, '已重置为默认关卡')).type, 'success');
  await drawerClosed();
  assert.equal(app.record().length, 2, 'no dialog for a reset');
});

test('the version pill runs a manual check; outside Android no cache is kept', async () => {
  await openDrawer(app);
  await click(app, '.version-pill');
  assert.equal((await waitForShownMessage(app, '正在检查更新…')).type, 'info');
  const failure = await waitFor(app, `return (window.__shownMessages ?? []).find((m) => m.text.startsWith('检查更新失败: ')) ?? null`);
  assert.equal(failure.type, 'error');
  assert.equal(await isShown(app, '.loading-dot'), false);
  assert.equal(existsSync(join(app.dataDir, 'cache.json')), false);
});

test('every page shows its phone variant, and the drawer button covers nothing of it', async () => {
  for (const [label, key] of [['基础', 'basic'], ['对话', 'npc'], ['提示', 'tutorial'], ['事件', 'event'], ['JSON', 'json']]) {
    await tile(label);
    await drawerClosed();
    await waitFor(app, `return document.querySelector('[data-page="${key}"]') !== null`, [], { what: `the page ${key}` });
    const view = await app.session.executeSync(`
      const button = document.querySelector('.edge-button').getBoundingClientRect();
      const overlaps = (rect) => rect.width > 0 && rect.left < button.right && rect.right > button.left
        && rect.top < button.bottom && rect.bottom > button.top;
      const page = document.querySelector('[data-page="${key}"]');
      return {
        header: page.querySelector('.page-header') !== null,
        covered: [...page.querySelectorAll('*')].filter((e) => e.children.length === 0 && overlaps(e.getBoundingClientRect()))
          .map((e) => e.className || e.tagName),
      };`);
    assert.deepEqual(view, { header: false, covered: [] }, `the page ${key}`);
  }
  assert.equal(await isShown(app, '.json-page--mobile .action-tiles'), true);
});

test('"重置关卡" fills the shown page’s defaults', async () => {
  await tile('基础');
  await drawerClosed();
  await tile('重置关卡');
  await drawerClosed();
  await waitFor(app, `return document.querySelector('[data-page="basic"] .fog-switch') !== null`, [], { what: '"启用迷雾"' });
});
