// The JSON page on the real program: the preview of the open level, the two copies through the
// system clipboard, the review, and the folder tidy over a folder of mixed files.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, statSync, symlinkSync, writeFileSync, chmodSync } from 'node:fs';
import { join } from 'node:path';
import { virtualDisplay } from './harness/display.mjs';
import { fixture, launchApp } from './harness/app.mjs';
import { openLevel, openPage, saveAs } from './harness/editor.mjs';
import { typeText } from './harness/widgets.mjs';
import { click, shownMessages, waitFor, waitForLayout, waitForMessage, waitForRecord } from './harness/page.mjs';

const LEVEL = fixture('shell-level.json');
// The same level in file form, compact, keys in the templates' order.
const SAVED = fixture('shell-level.saved.json');
const pretty = (text) => JSON.stringify(JSON.parse(text), null, 2);
const { Map: _map, ...levelWithoutMap } = JSON.parse(LEVEL);

let app;
before(async () => {
  app = await launchApp({ files: { 'home/Documents/level.json': LEVEL } });
  await waitForLayout(app);
});
after(() => app?.close());

const previewText = () => app.session.executeSync(`return document.querySelector('[data-page="json"] .json-preview')?.textContent ?? null`);

/** Clicks through WebDriver, as the user's own click: the clipboard accepts text only then. */
async function clickAsUser(selector) {
  const element = await app.session.command('POST', '/element', { using: 'css selector', value: selector });
  await app.session.command('POST', `/element/${Object.values(element)[0]}/click`, {});
}

async function clipboardText() {
  const env = { ...process.env, DISPLAY: await virtualDisplay() };
  return execFileSync('xclip', ['-o', '-selection', 'clipboard'], { env, encoding: 'utf8' });
}

test('the preview shows the open level in file form and follows a newly opened file', async () => {
  await openPage(app, 'json');
  await waitFor(app, `return document.querySelector('[data-page="json"] .json-preview')?.textContent.startsWith('{')`);
  await openLevel(app, 'shell-level.json', { name: 'level.json' });
  await waitFor(app, `return document.querySelector('.json-preview').textContent === arguments[0]`, [pretty(SAVED)], {
    what: 'the preview of the opened level',
  });
});

test('an edit on another page shows in the preview, which is what saving writes', async () => {
  await openPage(app, 'basic');
  await typeText(app, '.level-name', '改过的名字');
  await openPage(app, 'json');
  await waitFor(app, `return document.querySelector('.json-preview')?.textContent.includes('"LevelName": "改过的名字"')`);
  const saved = await saveAs(app, { name: 'edited.json' });
  assert.equal(await previewText(), JSON.stringify(saved, null, 2));
});

test('"复制" and "压缩复制" put the file form on the system clipboard', async () => {
  await openPage(app, 'json');
  const preview = await previewText();
  await clickAsUser('[data-page="json"] .copy-button');
  assert.equal(await waitForMessage(app, 'JSON已复制到剪贴板'), 'success');
  assert.equal(await clipboardText(), preview);
  await clickAsUser('[data-page="json"] .compact-copy-button');
  assert.equal(await waitForMessage(app, '压缩JSON已复制到剪贴板'), 'success');
  assert.equal(await clipboardText(), JSON.stringify(JSON.parse(preview)));
});

test('"审查结构" reviews the preview', async () => {
  await openPage(app, 'json');
  await click(app, '[data-page="json"] .review-button');
  assert.equal(await waitForMessage(app, '审查无问题'), 'success');
});

// Nine JSON names: two levels written, the link and four non-levels skipped, two failures.
const COUNTS = '批量字段排序整理完成：JSON 9 个，关卡 3 个，写入 2 个，跳过 5 个，失败 2 个';

test('the folder tidy rewrites the level files of the chosen folder and nothing else', async () => {
  const folder = join(app.documents, 'tidy');
  const untouched = {
    'other.json': '{"name":"不是关卡"}',
    'no-map.json': JSON.stringify(levelWithoutMap),
    'list.json': '[{"Map":"Frontlawn"}]',
    'broken.json': '{"Map":',
    'notes.txt': '{"Map":"Frontlawn"}',
    'sub.json/level.json': LEVEL,
    '../outside/target.json': LEVEL,
  };
  for (const [name, text] of Object.entries(untouched)) app.write(join('home/Documents/tidy', name), text);
  app.write('home/Documents/tidy/level.json', LEVEL);
  // Numbers a double cannot hold: rewriting the file would change them.
  const big = '{"Map":"Frontlawn","Seed":12345678901234567890,"Scale":1e400}';
  app.write('home/Documents/tidy/big.json', big);
  app.write('home/Documents/tidy/BOM.JSON', '\uFEFF{"Map":"Frontlawn","FinishMethod":"vase","FogManager":{"Open":false,"BeginColumn":5}}');
  chmodSync(join(folder, 'BOM.JSON'), 0o640);
  const latin1 = Buffer.concat([Buffer.from('{"Map":"Frontlawn","LevelName":"caf'), Buffer.from([0xe9]), Buffer.from('"}')]);
  writeFileSync(join(folder, 'latin1.json'), latin1);
  symlinkSync('../outside/target.json', join(folder, 'link.json'));
  mkdirSync(join(folder, 'empty.json'));
  const before = statSync(join(folder, 'BOM.JSON'));

  await openPage(app, 'json');
  const requests = app.record().length;
  app.answerDialogs(folder);
  await click(app, '[data-page="json"] .tidy-button');
  const summary = await waitFor(app, `return (window.__shownMessages ?? []).find((m) => m.text.startsWith('批量字段排序整理完成'))`);
  assert.equal(summary.type, 'warning');
  assert.ok(summary.text.startsWith(`${COUNTS}。失败的文件：`), summary.text);
  assert.ok(summary.text.includes('big.json（数字 12345678901234567890 无法无损写回）'), summary.text);
  assert.ok(summary.text.includes('latin1.json（'), summary.text);
  const request = (await waitForRecord(app, requests + 1))[requests];
  assert.equal(request.kind, 'open');
  assert.equal(request.options.directory, true);
  assert.notEqual(request.options.multiple, true);

  assert.equal(readFileSync(join(folder, 'level.json'), 'utf8'), SAVED);
  assert.equal(readFileSync(join(folder, 'BOM.JSON'), 'utf8'), '{"FinishMethod":"Vase","Map":"Frontlawn","Talk":"","Tutorial":""}');
  const after = statSync(join(folder, 'BOM.JSON'));
  assert.notEqual(after.ino, before.ino, 'replaced by a new file, not written in place');
  assert.equal(after.mode & 0o777, 0o640);
  assert.deepEqual(readFileSync(join(folder, 'latin1.json')), latin1);
  assert.equal(readFileSync(join(folder, 'big.json'), 'utf8'), big);
  for (const [name, text] of Object.entries(untouched)) assert.equal(readFileSync(join(folder, name), 'utf8'), text, name);
  assert.equal(readFileSync(join(folder, 'link.json'), 'utf8'), LEVEL);
  assert.equal((await shownMessages(app)).filter((message) => message.type === 'error').length, 0);

  // A second run writes every level file again, with the same bytes.
  await app.session.executeSync('window.__shownMessages = []');
  app.answerDialogs(folder);
  await click(app, '[data-page="json"] .tidy-button');
  await waitFor(app, `return (window.__shownMessages ?? []).some((m) => m.text.startsWith(arguments[0]))`, [COUNTS]);
  assert.equal(readFileSync(join(folder, 'level.json'), 'utf8'), SAVED);
  assert.notEqual(statSync(join(folder, 'BOM.JSON')).ino, after.ino);
});

test('a long run of blanks is laid out at once: the preview’s width never comes from its text', async () => {
  const blanks = ' '.repeat(60000);
  await openLevel(app, { Map: 'Frontlawn', LevelName: `a${blanks}b` }, { name: 'blanks.json' });
  await openPage(app, 'json');
  await waitFor(app, `return document.querySelector('.json-preview')?.textContent.includes(arguments[0])`, [`"a${blanks}b"`], {
    what: 'the preview of the long run of blanks',
  });
  assert.match(await app.session.executeSync(`return getComputedStyle(document.querySelector('.json-preview')).contain`), /inline-size/);
});

test('a long preview scrolled to its end shows the end of what saving writes', async () => {
  const waves = Array.from({ length: 400 }, (_, w) => ({ Spawn: [{ Zombie: 'Basic', Num: w + 1, Line: (w % 5) + 1 }] }));
  await openLevel(app, { Map: 'Frontlawn', LevelName: 'long', WaveManager: { Wave: waves } }, { name: 'long.json' });
  await openPage(app, 'json');
  await waitFor(app, `return document.querySelector('.json-preview')?.textContent.includes('"LevelName": "long"')`);
  const tail = JSON.stringify(await saveAs(app, { name: 'long-saved.json' }), null, 2).split('\n').slice(-30).join('\n');
  await app.session.executeSync(`const preview = document.querySelector('.json-preview'); preview.scrollTop = preview.scrollHeight;`);
  await waitFor(app, `return document.querySelector('.json-preview').textContent.endsWith(arguments[0])`, [tail], {
    what: 'the last lines of the preview',
  });
});

test('at ?mobile=1 the page shows its tiles in place of the header, and "复制" copies the preview', async () => {
  await app.session.command('POST', '/url', { url: 'app://localhost/index.html?mobile=1' });
  await waitForLayout(app);
  await openLevel(app, 'shell-level.json', { name: 'level.json' });
  await openPage(app, 'json');
  assert.equal(await app.session.executeSync(`return document.querySelector('[data-page="json"] .page-header')`), null, 'no desktop page header');
  await waitFor(app, `return document.querySelector('.json-preview').textContent === arguments[0]`, [pretty(SAVED)], { what: 'the preview' });
  await clickAsUser('[data-page="json"] .action-tile--primary');
  assert.equal(await waitForMessage(app, 'JSON已复制到剪贴板'), 'success');
  assert.equal(await clipboardText(), pretty(SAVED));
});
