import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchApp, WINDOW_TITLE } from './harness/app.mjs';

let app;
before(async () => {
  app = await launchApp();
});
after(() => app?.close());

test('the window carries the program title and a 1200 × 800 page', async () => {
  assert.match(WINDOW_TITLE, /^Vorla关卡构建器v\d+\.\d+\.\d+\+\d+$/);
  const windows = await app.windowsOnDisplay();
  const editor = windows.find((window) => window.title === WINDOW_TITLE);
  assert.ok(editor, `no editor window among ${JSON.stringify(windows)}`);
  assert.equal(editor.width, 1200);
  assert.equal(editor.height, 800);
  const rect = await app.session.windowRect();
  assert.equal(rect.width, 1200);
  assert.equal(rect.height, 800);
});

test('the page comes from the app origin and fills the window', async () => {
  assert.equal(await app.session.url(), 'app://localhost/index.html');
  const size = await app.session.executeSync('return [window.innerWidth, window.innerHeight];');
  assert.deepEqual(size, [1200, 800]);
  await app.evaluate(`
    while (!document.body.innerText.trim()) await new Promise((resolve) => setTimeout(resolve, 20));
    await new Promise((resolve) => setTimeout(resolve, 500));`);
  const screenshot = await app.session.screenshot();
  assert.ok(screenshot.length > 1000);
  if (process.env.VORLA_E2E_ARTIFACTS) writeFileSync(join(process.env.VORLA_E2E_ARTIFACTS, 'window.png'), screenshot);
});

test('the program itself starts with the same window and answers the page', async () => {
  const program = await launchApp({ realProgram: true });
  try {
    assert.deepEqual(await program.invoke('get_platform'), { ok: true, value: 'windows' });
    const titles = (await program.windowsOnDisplay()).map((window) => window.title);
    assert.equal(titles.filter((title) => title === WINDOW_TITLE).length, 2);
  } finally {
    await program.close();
  }
});

test('unknown paths answer the page; other origins never replace it', async () => {
  const status = await app.evaluate(`
    const unknown = await fetch('/no/such/file');
    const page = await (await fetch('/index.html')).text();
    return [unknown.status, unknown.headers.get('content-type'), (await unknown.text()) === page];`);
  assert.deepEqual(status, [200, 'text/html; charset=utf-8', true]);
  await app.session.executeSync("window.location.href = 'https://example.org/'; window.open('https://example.org/');");
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.equal(await app.session.url(), 'app://localhost/index.html');
  assert.equal((await app.windowsOnDisplay()).filter((window) => window.title.startsWith('Vorla')).length, 1);
});
