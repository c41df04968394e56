// The program itself, with the system's message box and file chooser, answered by keys, and the
// desktop's handler of an address.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { chmodSync, existsSync, readFileSync } from 'node:fs';
import { launchApp } from './harness/app.mjs';
import { WAIT_LIMIT_MS } from './harness/limits.mjs';
import { sleep } from './harness/page.mjs';

let app;
before(async () => {
  app = await launchApp({
    realProgram: true,
    files: { 'elsewhere/pick.json': '{"picked":1}', 'home/Documents/level.json': '{}' },
  });
});
after(() => app?.close());

test('the save prompt is a Yes/No/Cancel box titled after the action', async () => {
  for (const [keys, expected] of [
    [['Escape'], 'Cancel'],
    [['alt+n'], 'DontSave'],
    [['alt+y'], 'Save'],
  ]) {
    const pending = await app.startInvoke('show_save_confirm_dialog', { action: '关闭窗口' });
    await app.sendKeys('关闭窗口前保存确认', ...keys);
    assert.deepEqual(await pending.result(), { ok: true, value: expected });
  }
});

test('a file typed into the system chooser is picked and becomes readable', async () => {
  const picked = app.path('elsewhere/pick.json');
  const pending = await app.startInvoke('plugin:dialog|open', { title: 'Open level' });
  await app.sendKeys('Open level', 'ctrl+l', { text: picked }, 'Return');
  assert.deepEqual(await pending.result(), { ok: true, value: picked });
  assert.deepEqual(await app.invoke('plugin:fs|read_text_file', { path: picked }), { ok: true, value: '{"picked":1}' });
});

test('a chooser starts in the folder of the path it is given, else in the documents folder', async () => {
  // A bare name typed into the chooser is looked up in the folder it shows.
  const inFileFolder = await app.startInvoke('plugin:dialog|open', {
    title: 'Open level',
    defaultPath: app.path('elsewhere/other.json'),
  });
  await app.sendKeys('Open level', 'ctrl+l', { text: 'pick.json' }, 'Return');
  assert.deepEqual(await inFileFolder.result(), { ok: true, value: app.path('elsewhere/pick.json') });

  const inDocuments = await app.startInvoke('plugin:dialog|open', { title: 'Open level' });
  await app.sendKeys('Open level', 'ctrl+l', { text: 'level.json' }, 'Return');
  assert.deepEqual(await inDocuments.result(), { ok: true, value: app.path('home/Documents/level.json') });
});

test('a cancelled chooser answers null; a save chooser gives a writable path', async () => {
  const cancelled = await app.startInvoke('plugin:dialog|open', { title: 'Open level' });
  await app.sendKeys('Open level', 'Escape');
  assert.deepEqual(await cancelled.result(), { ok: true, value: null });

  const target = app.path('elsewhere/saved.json');
  const saving = await app.startInvoke('plugin:dialog|save', { title: 'Save level', defaultPath: 'level.json' });
  await app.sendKeys('Save level', 'ctrl+a', { text: target }, 'Return');
  assert.deepEqual(await saving.result(), { ok: true, value: target });
  assert.deepEqual(await app.invoke('plugin:fs|write_text_file', { path: target, contents: '{}' }), {
    ok: true,
    value: null,
  });
  assert.equal(readFileSync(target, 'utf8'), '{}');
});

test('a program opened for an address gets the user\'s font configuration, not the page\'s', async () => {
  const opened = app.path('elsewhere/opened.env');
  const script = `#!/bin/sh\nenv > "${opened}.tmp" && mv "${opened}.tmp" "${opened}"\n`;
  const handler = app.write('elsewhere/handler.sh', script);
  chmodSync(handler, 0o755);
  app.write('home/.local/share/applications/vorla-test-handler.desktop',
    `[Desktop Entry]\nType=Application\nName=Handler\nExec=${handler} %u\nMimeType=x-scheme-handler/https;\n`);
  app.write('home/.config/mimeapps.list',
    '[Default Applications]\nx-scheme-handler/https=vorla-test-handler.desktop\n');

  const answer = await app.invoke('plugin:opener|open_url', { url: 'https://example.org/' });
  assert.deepEqual(answer, { ok: true, value: null });
  for (const started = Date.now(); !existsSync(opened) && Date.now() - started < WAIT_LIMIT_MS; ) await sleep(50);
  const environment = readFileSync(opened, 'utf8');
  assert.match(environment, /^HOME=/m, 'the handler ran');
  assert.doesNotMatch(environment, /^FONTCONFIG_FILE=/m);
});
