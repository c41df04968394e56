// The test build holds a file write where a test asks it to, so a race is made to happen: at its
// start (nothing written yet) or with its answer (written, the page not yet told).
import { afterEach, beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { launchApp } from './harness/app.mjs';
import { openLevel, openPage } from './harness/editor.mjs';
import { pressWithControl } from './harness/keyboard.mjs';
import { desktop } from './harness/layout.mjs';
import { shownMessages, textOf, waitFor, waitForLayout, waitForText } from './harness/page.mjs';
import { typeText } from './harness/widgets.mjs';

let app;
beforeEach(async () => {
  app = await launchApp();
  await waitForLayout(app);
});
afterEach(() => app?.close());

const SAVED = '文件保存成功';
const nameInFile = (path) => JSON.parse(readFileSync(path, 'utf8')).LevelName;
const savedMessagesSince = async (count) => (await shownMessages(app)).slice(count).filter((m) => m.text === SAVED);
const waitForSavedSince = (count) =>
  waitFor(app, 'return (window.__shownMessages ?? []).slice(arguments[0]).some((m) => m.text === arguments[1])', [count, SAVED], {
    what: `the message "${SAVED}"`,
  });

/** Opens a level named 旧, renames it 新 on the basic page, and answers its path. */
async function openRenamed() {
  const path = await openLevel(app, { LevelName: '旧' }, { name: 'held.json' });
  await openPage(app, 'basic');
  await typeText(app, '.level-name', '新');
  await waitForText(app, desktop.fileTitle, 'held.json *');
  return path;
}

test('a save held at its start writes nothing until it is released', async () => {
  const path = await openRenamed();
  const id = app.hold({ command: 'write', path });
  const before = (await shownMessages(app)).length;
  await pressWithControl(app, 's');
  assert.deepEqual(await app.heldAt(id), { kind: 'held', id, command: 'write', path, at: 'start' });
  assert.equal(nameInFile(path), '旧');
  assert.equal(await textOf(app, desktop.fileTitle), 'held.json *');

  app.release(id);
  await waitForSavedSince(before);
  assert.equal(nameInFile(path), '新');
  await waitForText(app, desktop.fileTitle, 'held.json');
});

test('a save held with its answer has written the file, and the page hears of it only once released', async () => {
  const path = await openRenamed();
  const id = app.hold({ command: 'write', path, at: 'answer' });
  const before = (await shownMessages(app)).length;
  await pressWithControl(app, 's');
  assert.deepEqual(await app.heldAt(id), { kind: 'held', id, command: 'write', path, at: 'answer' });
  assert.equal(nameInFile(path), '新');
  assert.deepEqual(await savedMessagesSince(before), [], 'no word of the save while its answer is held');

  app.release(id);
  await waitForSavedSince(before);
  await waitForText(app, desktop.fileTitle, 'held.json');
  assert.deepEqual(app.record().map((request) => request.kind), ['open'], 'the holds are not among the dialog requests');
});

test('a call held by its name: the copy handed back as it stood when the call ran, its answer waiting while later calls go on', async () => {
  await app.invoke('bridge|keep_recovery_copy', { copy: '{"data":{}}' });
  const take = app.hold({ command: 'call', name: 'bridge|take_recovery_copy', at: 'answer' });
  const taking = await app.startInvoke('bridge|take_recovery_copy');
  assert.deepEqual(await app.heldAt(take), { kind: 'held', id: take, command: 'call', name: 'bridge|take_recovery_copy', at: 'answer' });
  assert.deepEqual(await app.invoke('bridge|keep_recovery_copy', { copy: null }), { ok: true, value: null });
  app.release(take);
  assert.deepEqual(await taking.result(), { ok: true, value: { copy: '{"data":{}}' } });

  // One the program answers at once on its main loop is held at its answer only.
  const restored = app.hold({ command: 'call', name: 'bridge|recovery_copy_restored', at: 'answer' });
  const noting = await app.startInvoke('bridge|recovery_copy_restored');
  assert.equal((await app.heldAt(restored)).at, 'answer');
  app.release(restored);
  assert.deepEqual(await noting.result(), { ok: true, value: null });

  const config = app.hold({ command: 'call', name: 'load_user_config' });
  const loading = await app.startInvoke('load_user_config');
  assert.equal((await app.heldAt(config)).at, 'start');
  app.release(config);
  assert.equal((await loading.result()).ok, true);
});
