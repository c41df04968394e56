// A recovery copy no newer than what its page saved is never handed back, even when the save
// ends after the copy was asked for or after the page died: holds make the save end last.
import { afterEach, beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { launchApp } from './harness/app.mjs';
import { waitForLayout, waitForRecord } from './harness/page.mjs';
import { killPage, reloadBox, waitForPageGone } from './harness/webProcess.mjs';

let app;
let path;
beforeEach(async () => {
  app = await launchApp({ files: { 'home/Documents/level.json': '{"LevelName":"旧"}' } });
  await waitForLayout(app);
  path = app.path('home/Documents/level.json');
});
afterEach(() => app?.close());

const COPY = '{"LevelName":"未保存"}';
const SAVED = '{"LevelName":"已保存"}';

const keep = (revision) => app.invoke('bridge|keep_recovery_copy', { copy: COPY, revision });

/** Starts a write of revision `revision` of the document, held at its start; answers the call and its hold. */
async function startHeldSave(revision) {
  const id = app.hold({ command: 'write', path });
  const write = await app.startInvoke('plugin:fs|write_text_file', { path, contents: SAVED, documentRevision: revision });
  await app.heldAt(id);
  return { write, id };
}

for (const [what, revision, handedBack] of [
  ['of the revision being saved is let go', 3, null],
  ['of a later revision (typed during the save) is kept', 4, { copy: COPY }],
]) {
  test(`a copy taken while a save runs waits for it: one ${what}`, async () => {
    assert.deepEqual(await keep(revision), { ok: true, value: null });
    const { write, id } = await startHeldSave(3);
    const take = await app.startInvoke('bridge|take_recovery_copy');
    app.release(id);
    assert.deepEqual(await write.result(), { ok: true, value: null });
    assert.equal(readFileSync(path, 'utf8'), SAVED);
    assert.deepEqual(await take.result(), { ok: true, value: handedBack });
  });
}

test('a copy that arrives after its revision was saved is not kept, a later one is', async () => {
  assert.deepEqual(await app.invoke('plugin:fs|write_text_file', { path, contents: SAVED, documentRevision: 5 }), { ok: true, value: null });
  await keep(5);
  assert.deepEqual(await app.invoke('bridge|take_recovery_copy'), { ok: true, value: null });
  await keep(6);
  assert.deepEqual(await app.invoke('bridge|take_recovery_copy'), { ok: true, value: { copy: COPY } });
});

test('a page that dies while its save runs is offered for reloading without a promise the save made stale', async () => {
  await keep(3);
  const { id } = await startHeldSave(3);
  killPage(app);
  await waitForPageGone(app);
  app.release(id);
  const [box] = await waitForRecord(app, 1);
  assert.deepEqual(box, reloadBox(false));
  assert.equal(readFileSync(path, 'utf8'), SAVED);
});
