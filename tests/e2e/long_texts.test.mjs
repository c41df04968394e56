// A level holding three texts of 2 MB on the real program: it opens, its pages show the texts'
// beginnings read-only and keep answering, and saving writes every text as it was. Each text is
// far longer than a page shows whole, and short enough for the driver's session to carry.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchApp } from './harness/app.mjs';
import { openLevel, openPage, saveAs } from './harness/editor.mjs';
import { waitFor, waitForLayout } from './harness/page.mjs';

let app;
before(async () => {
  app = await launchApp();
  await waitForLayout(app);
});
after(() => app?.close());

const big = (letter) => letter.repeat(2 * 1024 * 1024);
const LEVEL = { Map: 'Frontlawn', LevelName: big('a'), Description: big('b'), Talk: { SaveKey: '', Talk: [{ Text: big('c') }] } };
const shownText = (selector) => app.session.executeSync('return document.querySelector(arguments[0]).textContent', [selector]);

test('a level with three 2 MB texts opens and shows each text’s beginning, read-only', async () => {
  await openLevel(app, LEVEL, { name: 'three-texts.json' });
  await openPage(app, 'basic');
  assert.match(await shownText('.level-name'), /^a{1000}…（文本过长，共 2097152 个字符/);
  assert.match(await shownText('.level-description'), /^b{1000}…（文本过长/);
  await openPage(app, 'npc');
  assert.match(await shownText('.talk-text'), /^c{1000}…（文本过长/);
  await openPage(app, 'json');
  await waitFor(app, `return document.querySelector('.json-preview')?.textContent.includes('"LevelName": "' + 'a'.repeat(1000) + '…（文本过长')`, [], {
    what: 'the preview of the long texts',
  });
});

test('saving writes every long text as it was', async () => {
  const saved = await saveAs(app, { name: 'three-texts-saved.json' });
  assert.equal(saved.LevelName, LEVEL.LevelName);
  assert.equal(saved.Description, LEVEL.Description);
  assert.equal(saved.Talk.Talk[0].Text, LEVEL.Talk.Talk[0].Text);
});
