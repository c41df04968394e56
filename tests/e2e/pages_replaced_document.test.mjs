// Pages the editor keeps alive while hidden follow a document replaced meanwhile: a page edited,
// left, and shown again after another file was opened shows that file's values, and an edit
// made then lands in the new document. On both layouts.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchApp } from './harness/app.mjs';
import { openLevel, openPage, saveAs } from './harness/editor.mjs';
import { waitFor, waitForLayout } from './harness/page.mjs';
import { typeText } from './harness/widgets.mjs';

const level = (name, line) => ({ LevelName: name, Talk: { SaveKey: '', Talk: [{ Npc: 'Dave', Mode: 'Normal', Text: line }] } });

let app;
before(async () => {
  app = await launchApp();
  await waitForLayout(app);
});
after(() => app?.close());

/** Waits until the text field at `selector` of the shown page `key` holds `value`. */
const waitForValue = (key, selector, value) =>
  waitFor(
    app,
    `const field = document.querySelector('[data-page="' + arguments[0] + '"] ' + arguments[1] + ' :is(input, textarea)');
     return field?.value === arguments[2];`,
    [key, selector, value],
    { what: `${selector} on the page "${key}" to read "${value}"` },
  );

async function editLeaveReplaceReturn(layout) {
  await openLevel(app, level('第一关', '第一句'), { name: `${layout}-1.json` });
  await openPage(app, 'basic');
  await typeText(app, '.level-name', '改过的第一关');
  await openPage(app, 'npc');
  await waitForValue('npc', '.talk-text', '第一句');
  assert.equal((await saveAs(app, { name: `${layout}-1-saved.json` })).LevelName, '改过的第一关');

  // Replaced while the dialogue page is shown and the basic page hidden.
  await openLevel(app, level('第二关', '第二句'), { name: `${layout}-2.json` });
  await waitForValue('npc', '.talk-text', '第二句');
  await openPage(app, 'basic');
  await waitForValue('basic', '.level-name', '第二关');

  await typeText(app, '.level-name', '改过的第二关');
  await openPage(app, 'npc');
  await typeText(app, '.talk-text', '改过的第二句');
  const saved = await saveAs(app, { name: `${layout}-2-saved.json` });
  assert.equal(saved.LevelName, '改过的第二关');
  assert.deepEqual(saved.Talk.Talk.map((line) => line.Text), ['改过的第二句']);
}

test('desktop: a page shown again after another file was opened shows and edits that file', async () => {
  await editLeaveReplaceReturn('desktop');
});

test('mobile: a page shown again after another file was imported shows and edits that file', async () => {
  await app.session.command('POST', '/url', { url: 'app://localhost/index.html?mobile=1' });
  await waitForLayout(app);
  await editLeaveReplaceReturn('mobile');
});
