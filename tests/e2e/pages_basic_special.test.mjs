// The basic and special pages on the real program: defaults, edits through the forms,
// "导入模板", and a complete level shown and saved unchanged.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { fixture, launchApp } from './harness/app.mjs';
import { openLevel, openPage, saveAs } from './harness/editor.mjs';
import { click, clickWithMouse, textOf, waitFor, waitForLayout, waitForMessage, waitForText } from './harness/page.mjs';
import { pickOption, typeNumber, typeText } from './harness/widgets.mjs';

// What a level file `{}` holds once both pages have been shown: every default of the two pages,
// the emptied dialogue and tutorial of the save conversion, and no fog while fog is off.
const DEFAULTS = {
  LevelName: '示例关卡 - 1',
  Description: '这是一个示例关卡',
  FinishMethod: 'Wave',
  Map: 'Frontlawn',
  BGM: 'Frontlawn',
  StormOpen: false,
  MowerUse: true,
  SunManager: { Open: true, Begin: 300, SpawnInterval: 6, SpawnNum: 50, MovingMethod: 'Land' },
  HomeWorld: 'Noone',
  Name: '',
  LevelNumber: -1,
  NextLevel: '',
  Reward: { RewardType: 'Noone' },
  Talk: '',
  Tutorial: '',
};

let app;
let files = 0;
before(async () => {
  app = await launchApp();
  await waitForLayout(app);
});
after(() => app?.close());

/** Opens a level given as its text, as the file level-<n>.json of the documents folder. */
const openLevelText = (text) => openLevel(app, JSON.parse(text), { name: `level-${++files}.json` });

/** Saves through "另存为" as saved-<n>.json and answers the saved level, parsed. */
const saveAsNext = () => saveAs(app, { name: `saved-${++files}.json` });

const inputValue = (selector) =>
  app.session.executeSync(`return document.querySelector(arguments[0] + ' input, ' + arguments[0] + ' textarea').value`, [selector]);

test('a level {} shown on both pages saves exactly the defaults, unmarked until saved', async () => {
  await openLevelText('{}');
  await openPage(app, 'basic');
  await openPage(app, 'special');
  assert.equal(await textOf(app, '.file-title'), `level-${files}.json`);
  assert.deepEqual(await saveAsNext(), DEFAULTS);
});

test('edits through the forms reach the saved file', async () => {
  await openLevelText('{}');
  await openPage(app, 'basic');
  await typeText(app, '.level-name', '新的关卡');
  await waitForText(app, '.file-title', `level-${files}.json *`);
  await pickOption(app, '.finish-method', '收集阳光');
  await typeText(app, '.sun-begin', '150');
  await click(app, '.storm-switch .el-switch');
  await click(app, '.fog-switch .el-switch');
  await waitFor(app, `return document.querySelector('.fog-begin-column') !== null`, [], { what: 'the fog column' });
  assert.equal(await inputValue('.fog-begin-column'), '0.0');
  await typeText(app, '.fog-begin-column', '2.5');
  await openPage(app, 'special');
  await pickOption(app, '.reward-type', '金币');
  await waitFor(app, `return document.querySelector('.reward-amount input')?.value === '100'`, [], { what: 'the amount 100' });
  await typeText(app, '.level-number', '7');
  assert.deepEqual(await saveAsNext(), {
    ...DEFAULTS,
    LevelName: '新的关卡',
    FinishMethod: 'CollectSun',
    SunManager: { ...DEFAULTS.SunManager, Begin: 150 },
    StormOpen: true,
    FogManager: { Open: true, BeginColumn: 2.5 },
    Reward: { RewardType: 'Coin', RewardFirst: 100 },
    LevelNumber: 7,
  });
});

test('"导入模板" takes the page’s keys of a good file and says what went wrong with a bad one', async () => {
  await openLevelText('{"LevelName":"原来的"}');
  await openPage(app, 'basic');
  const importFrom = async (text, message) => {
    app.answerDialogs(app.write(`home/Documents/import-${++files}.json`, text));
    await click(app, '.import-template-button');
    await waitForMessage(app, message);
  };
  await importFrom('{"Talk":{"Talk":[]}}', '导入失败: 所选文件中未找到基础配置相关的配置字段');
  await importFrom('[{"LevelName":"x"}]', '导入失败: 无效的 JSON 格式: 根节点必须是一个对象');
  app.answerDialogs(app.write(`home/Documents/import-${++files}.json`, 'not json'));
  await click(app, '.import-template-button');
  await waitFor(app, `return (window.__shownMessages ?? []).some((m) => m.type === 'error' && m.text.startsWith('导入失败: JSON文件格式错误: '))`, [], {
    what: 'the JSON error message',
  });
  assert.equal(await inputValue('.level-name'), '原来的');
  await importFrom('{"LevelName":"导入的","Map":"Rooftop","HomeWorld":"Sky"}', '成功导入基础配置模板');
  assert.equal(await inputValue('.level-name'), '导入的');
  await waitForText(app, '.file-title', `level-${files - 4}.json *`);
  const saved = await saveAsNext();
  assert.equal(saved.LevelName, '导入的');
  assert.equal(saved.Map, 'Rooftop');
  // The special page, shown when the level was opened, filled its default; the file's is not taken.
  assert.equal(saved.HomeWorld, 'Noone', 'a key of another page is not imported');
});

test('a complete level shown on both pages is saved with every value it had', async () => {
  const level = fixture('pages-level.json');
  await openLevelText(level);
  await openPage(app, 'basic');
  assert.equal(await inputValue('.sun-count'), '0', 'a count below its minimum is shown as stored');
  await openPage(app, 'special');
  assert.equal(await textOf(app, '.file-title'), `level-${files}.json`);
  assert.deepEqual(await saveAsNext(), JSON.parse(level));
});

test('an emptied number field gets its default back when it loses focus, never null', async () => {
  await openLevelText(
    '{"SunManager":{"Open":true,"Begin":150,"SpawnInterval":3,"SpawnNum":20},"LevelNumber":4,"Reward":{"RewardType":"Coin","RewardFirst":700}}',
  );
  await openPage(app, 'basic');
  for (const selector of ['.sun-begin', '.sun-interval', '.sun-count']) await typeNumber(app, selector, '');
  await openPage(app, 'special');
  for (const selector of ['.level-number', '.reward-amount']) await typeNumber(app, selector, '');
  const saved = await saveAsNext();
  assert.deepEqual(saved.SunManager, DEFAULTS.SunManager);
  assert.equal(saved.LevelNumber, -1);
  assert.deepEqual(saved.Reward, { RewardType: 'Coin', RewardFirst: 100 });
});

test('a value finer than its precision or below its minimum is shown as stored, and "−" never raises it', async () => {
  await openLevelText('{"SunManager":{"Open":true,"Begin":300,"SpawnInterval":0.05,"SpawnNum":0}}');
  await openPage(app, 'basic');
  assert.equal(await inputValue('.sun-interval'), '0.05');
  for (const selector of ['.sun-interval', '.sun-count']) {
    await clickWithMouse(app, `${selector} .el-input-number__decrease`);
  }
  const saved = await saveAsNext();
  assert.equal(saved.SunManager.SpawnInterval, 0.05);
  assert.equal(saved.SunManager.SpawnNum, 0);
});

// The special page has no tile of its own in the drawer: the phone platform shows the basic page only.
test('at ?mobile=1 the basic page shows its phone variant and its edits reach the exported file', async () => {
  await app.session.command('POST', '/url', { url: 'app://localhost/index.html?mobile=1' });
  await waitForLayout(app);
  await openLevelText('{"SunManager":{"Open":true,"Begin":150}}');
  await openPage(app, 'basic');
  assert.equal(await app.session.executeSync(`return document.querySelector('[data-page="basic"] .page-header')`), null, 'no desktop page header');
  await typeText(app, '.level-name', '手机关卡');
  await pickOption(app, '.finish-method', '收集阳光');
  await typeNumber(app, '.sun-begin', '');
  const saved = await saveAsNext();
  assert.equal(saved.LevelName, '手机关卡');
  assert.equal(saved.FinishMethod, 'CollectSun');
  assert.equal(saved.SunManager.Begin, 300);
});
