import { afterEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchApp, WINDOW_TITLE } from './harness/app.mjs';
import { WAIT_LIMIT_MS } from './harness/limits.mjs';
import { waitForLayout } from './harness/page.mjs';

let app;
afterEach(() => app?.close());

// The editor installs its own close listener while it starts; a test replaces it only after that,
// or the editor's listener would take its place again and let the window close.
async function launchEditor() {
  app = await launchApp();
  await waitForLayout(app);
}

const editorWindows = async () =>
  (await app.windowsOnDisplay()).filter((window) => window.title === WINDOW_TITLE);

// The answer to a script that closes the window may be lost with the window ("unknown error"):
// what counts is the window going away, which the tests wait for.
async function runClosing(script) {
  await app.session.executeSync(script).catch(() => {});
}

async function waitFor(condition, timeoutMs = WAIT_LIMIT_MS) {
  const deadline = Date.now() + timeoutMs;
  while (!(await condition())) {
    if (Date.now() > deadline) throw new Error('timed out');
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

test('a close request reaches the page, which may keep the window', async () => {
  await launchEditor();
  await app.session.executeSync(`
    window.closeRequests = 0;
    window.hostBridge.closeRequestedListener = () => { window.closeRequests += 1; };`);
  assert.deepEqual(await app.invoke('plugin:window|close'), { ok: true, value: null });
  await waitFor(async () => (await app.session.executeSync('return window.closeRequests;')) === 1);
  assert.equal((await editorWindows()).length, 1);
});

test('without a listener the close request closes the window and ends the program', async () => {
  await launchEditor();
  assert.equal((await editorWindows()).length, 1);
  assert.equal(app.programRunning(), true);
  await runClosing(`
    window.hostBridge.closeRequestedListener = null;
    window.hostBridge.invoke('plugin:window|close');`);
  await waitFor(async () => (await editorWindows()).length === 0);
  await waitFor(() => !app.programRunning());
});

test('the page destroys the window when its listener lets the close go on', async () => {
  await launchEditor();
  await runClosing(`
    window.hostBridge.closeRequestedListener = () => window.hostBridge.invoke('plugin:window|destroy');
    window.hostBridge.invoke('plugin:window|close');`);
  await waitFor(async () => (await editorWindows()).length === 0);
});
