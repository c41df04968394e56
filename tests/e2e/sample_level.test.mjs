// A level opened through "打开文件", shown on a page and saved through "另存为" unchanged:
// the road every page's end-to-end test takes (openLevel, openPage, saveAs).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { fixture, launchApp } from './harness/app.mjs';
import { openLevel, openPage, saveAs } from './harness/editor.mjs';
import { desktop } from './harness/layout.mjs';
import { waitForLayout, waitForText } from './harness/page.mjs';

let app;
before(async () => {
  app = await launchApp();
  await waitForLayout(app);
});
after(() => app?.close());

test('a level opened and saved unchanged comes back in its file form', async () => {
  await openLevel(app, 'shell-level.json');
  await waitForText(app, desktop.fileTitle, 'shell-level.json');
  // The JSON page fills no defaults: what is saved is the level as it was opened.
  await openPage(app, 'json');
  assert.deepEqual(await saveAs(app), JSON.parse(fixture('shell-level.saved.json')));
  await waitForText(app, desktop.fileTitle, 'saved.json');
});

test('a level given as an object opens under the name asked for', async () => {
  await openLevel(app, { LevelName: '对象关卡' }, { name: 'object.json' });
  await waitForText(app, desktop.fileTitle, 'object.json');
  assert.equal((await saveAs(app, { name: 'object-copy.json' })).LevelName, '对象关卡');
});

test('the same road on the mobile layout goes through the drawer', async () => {
  await app.session.command('POST', '/url', { url: 'app://localhost/index.html?mobile=1' });
  await waitForLayout(app);
  await openLevel(app, 'shell-level.json');
  await openPage(app, 'json');
  assert.deepEqual(await saveAs(app, { name: 'mobile.json' }), JSON.parse(fixture('shell-level.saved.json')));
});
