// A level holding numbers that a double cannot hold, on the real program: opening it names them,
// and saving over its file asks first; declining leaves the file as it was, byte for byte.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { launchApp } from './harness/app.mjs';
import { openPage } from './harness/editor.mjs';
import { desktop, elementPlus } from './harness/layout.mjs';
import {
  pointerClick, pressKey, shownMessages, waitFor, waitForLayout, waitForMessage, waitForRecord, waitForText,
} from './harness/page.mjs';
import { answerConfirm, typeText } from './harness/widgets.mjs';

// 0.1, 1e21, 1.0 and -0 are written back as the same values: only the two others are named.
const LEVEL =
  '{"LevelName":"大数","Map":"Egypt","WaveManager":{"Wave":[{},{},{},{"Interval":1e400}]},' +
  '"Seed":123456789012345678901234567890,"Exact":[0.1,1e21,1.0,-0]}';
const WARNING =
  '有 2 个数字超出可保存的精度或范围，保存时将被改写:\nWaveManager.Wave[3].Interval = 1e400\nSeed = 123456789012345678901234567890';
const QUESTION =
  '文件 numbers.json 中有 2 个数字超出可保存的精度或范围:\nWaveManager.Wave[3].Interval = 1e400\n' +
  'Seed = 123456789012345678901234567890\n保存将改写这些数字，原值无法恢复。是否继续保存？';

let app;
let path;
before(async () => {
  app = await launchApp({ files: { 'home/Documents/numbers.json': LEVEL } });
  path = app.path('home/Documents/numbers.json');
  await waitForLayout(app);
});
after(() => app?.close());

/** The title and text of the shown message box, once there is one. */
const shownBox = () =>
  waitFor(
    app,
    `const box = [...document.querySelectorAll(arguments[0])].find((candidate) => candidate.getClientRects().length > 0);
     return box && { title: box.querySelector(arguments[1]).textContent, text: box.querySelector('.el-message-box__message').textContent };`,
    [elementPlus.messageBox, elementPlus.messageBoxTitle],
    { what: 'a message box' },
  );

test('opening the level names the numbers it cannot keep', async () => {
  app.answerDialogs(path);
  await pointerClick(app, desktop.openButton);
  await waitForRecord(app, 1);
  assert.deepEqual(await shownBox(), { title: '数字无法无损保存', text: WARNING });
  await answerConfirm(app, '知道了');
  assert.equal(await waitForMessage(app, 'JSON文件加载成功'), 'success');
  await waitForText(app, desktop.fileTitle, 'numbers.json');
});

test('saving over its file asks; declining writes nothing and keeps the changes', async () => {
  await openPage(app, 'basic');
  await typeText(app, '.level-name', '改过的');
  await waitForText(app, desktop.fileTitle, 'numbers.json *');
  await pointerClick(app, desktop.saveButton);
  assert.deepEqual(await shownBox(), { title: '确认覆盖文件', text: QUESTION });
  await answerConfirm(app, '取消');
  assert.equal(readFileSync(path, 'utf8'), LEVEL);
  await waitForText(app, desktop.fileTitle, 'numbers.json *');

  // "另存为" onto the same file is saving over it too.
  app.answerDialogs(path);
  await pointerClick(app, desktop.saveAsButton);
  assert.deepEqual(await shownBox(), { title: '确认覆盖文件', text: QUESTION });
  await answerConfirm(app, '取消');
  assert.equal(readFileSync(path, 'utf8'), LEVEL);
  assert.deepEqual(
    (await shownMessages(app)).map(({ text }) => text),
    ['JSON文件加载成功'],
    'nothing reads as saved',
  );
});

test('saving as another file asks nothing; that file holds the numbers as the editor holds them', async () => {
  const copy = app.path('home/Documents/copy.json');
  app.answerDialogs(copy);
  await pointerClick(app, desktop.saveAsButton);
  assert.equal(await waitForMessage(app, '文件另存为成功'), 'success');
  const saved = JSON.parse(readFileSync(copy, 'utf8'));
  assert.equal(saved.Seed, 1.2345678901234568e29);
  assert.deepEqual(saved.Exact, [0.1, 1e21, 1, 0]);
  assert.equal(readFileSync(path, 'utf8'), LEVEL);
});

test('agreeing writes over the file, and asks no more', async () => {
  app.answerDialogs(path);
  await pointerClick(app, desktop.saveAsButton);
  await answerConfirm(app, '继续保存');
  await waitForText(app, desktop.fileTitle, 'numbers.json');
  const saved = JSON.parse(readFileSync(path, 'utf8'));
  assert.equal(saved.LevelName, '改过的');
  assert.equal(saved.Seed, 1.2345678901234568e29);

  await typeText(app, '.level-name', '再改');
  await waitForText(app, desktop.fileTitle, 'numbers.json *');
  assert.equal(await pressKey(app, { key: 's', ctrlKey: true }), true);
  await waitForText(app, desktop.fileTitle, 'numbers.json');
  assert.equal(JSON.parse(readFileSync(path, 'utf8')).LevelName, '再改');
});
