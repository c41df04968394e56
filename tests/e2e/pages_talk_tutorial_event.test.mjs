// The dialogue, tutorial and event pages on the real program: their defaults, lines with shown
// items, a step with a trigger condition from a template, events on two tabs (one edited in
// manual mode), copy and paste, and delete-all; the saved file holds exactly the lists.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { fixture, launchApp } from './harness/app.mjs';
import { openLevel, openPage, saveAs } from './harness/editor.mjs';
import { click, waitFor, waitForCount, waitForLayout, waitForMessage } from './harness/page.mjs';
import { answerConfirm, pickOption, typeNumber, typeText } from './harness/widgets.mjs';

let app;
before(async () => {
  app = await launchApp();
  await waitForLayout(app);
});
after(() => app?.close());

const EDITOR = '.template-object-edit-dialog';
const ZOMBIE = '普通僵尸';

/** The n-th item select of the second dialogue line. */
const handItem = (n) => `.talk-item:nth-child(2) .talk-item__hand > :nth-child(${n})`;

/** Chooses a template in the open template object editor, sets its number fields, and saves. */
async function createFromTemplate(label, numbers = {}) {
  await pickOption(app, `${EDITOR} .template-editor-type`, label);
  for (const [field, value] of Object.entries(numbers)) await typeNumber(app, `${EDITOR} [data-field="${field}"]`, value);
  await click(app, `${EDITOR} .template-editor-save`);
}

test('the three pages fill exactly their defaults, without an unsaved mark', async () => {
  await openLevel(app, {}, { name: 'empty.json' });
  for (const key of ['npc', 'tutorial', 'event']) await openPage(app, key);
  assert.doesNotMatch(await app.session.executeSync("return document.querySelector('.file-title').textContent"), /\*/);
  const saved = await saveAs(app, { name: 'defaults.json' });
  const { Talk, Tutorial, Event } = saved;
  assert.deepEqual({ Talk, Tutorial, Event }, { Talk: '', Tutorial: '', Event: { EventInit: [], EventReady: [], EventStart: [] } });
});

test('dialogue lines, a tutorial step with a condition and events on two tabs are saved exactly', async () => {
  await openLevel(app, {}, { name: 'edited.json' });

  await openPage(app, 'npc');
  await click(app, '.talk-add');
  await click(app, '.talk-add');
  await waitForCount(app, '.talk-item', 2);
  await typeText(app, '.talk-item:nth-child(1) .talk-text', '你好');
  await pickOption(app, '.talk-item:nth-child(2) .talk-mode', '展示物品');
  await pickOption(app, handItem(1), '向日花');
  await pickOption(app, handItem(2), '墓碑');
  await pickOption(app, handItem(3), '弹坑');
  await waitForCount(app, '.talk-item:nth-child(2) .talk-hand-item', 4);
  // "未选择" removes the item: the select then shows the next one.
  await pickOption(app, handItem(2), '未选择', { shows: '弹坑' });
  await waitForCount(app, '.talk-item:nth-child(2) .talk-hand-item', 3);

  await openPage(app, 'tutorial');
  await click(app, '.tutorial-add');
  await typeText(app, '.tutorial-text', '收集阳光');
  await click(app, '.condition-add');
  await createFromTemplate('收集阳光', { Num: 150 });
  await waitForMessage(app, '触发条件已添加');
  await waitFor(app, "return document.querySelector('.tutorial-time input')?.disabled === true", [], { what: 'the display time to be disabled' });

  await openPage(app, 'event');
  await click(app, '.event-add');
  await createFromTemplate('锁定卡槽');
  await waitForMessage(app, '事件已添加');
  await click(app, '.event-tab', '准备事件');
  await click(app, '.event-add');
  await createFromTemplate('天降阳光');
  await waitForMessage(app, '事件已添加');
  await click(app, '.event-list button', '编辑');
  await click(app, `${EDITOR} .el-radio-button`, '手动编辑');
  await typeText(app, `${EDITOR} .template-editor-data`, '{"Num": 75, "Count": 2}');
  await click(app, `${EDITOR} .el-radio-button`, '预设模式');
  await click(app, `${EDITOR} .el-radio-button`, '手动编辑');
  await click(app, `${EDITOR} .template-editor-save`);
  await waitForMessage(app, '事件已更新');

  await click(app, '.event-tab', '初始化事件');
  await click(app, '.event-list button', '复制');
  await waitForMessage(app, '复制成功');
  await click(app, '.event-tab', '开始事件');
  await click(app, '.event-paste');
  await click(app, '.el-dialog .el-button', '确认');
  await waitForMessage(app, '已粘贴 1 个开始事件');
  await click(app, '.event-tab', '准备事件');
  await click(app, '.event-remove-all');
  await answerConfirm(app, '确定删除');
  await waitForMessage(app, '已删除 1 个准备事件');

  const saved = await saveAs(app, { name: 'edited-saved.json' });
  assert.deepEqual(saved.Talk, {
    SaveKey: '',
    Talk: [
      { Npc: 'CrazyDave', Anime: 'SmallTalk', Audio: 'CrazyDaveShort', Mode: 'Default', Text: '你好' },
      { Npc: 'CrazyDave', Anime: 'SmallTalk', Audio: 'CrazyDaveShort', Mode: 'Hand', Text: '', Arg: ['Sunbloom', 'Crater'] },
    ],
  });
  assert.deepEqual(saved.Tutorial, {
    SaveKey: '',
    Step: [{ BroadCast: { Text: '收集阳光' }, Condition: [{ Name: 'CollectSun', Data: { Num: 150 } }] }],
  });
  assert.deepEqual(saved.Event, {
    EventInit: [{ EventName: 'LockCards', Value: { Time: 10 } }],
    EventReady: [],
    EventStart: [{ EventName: 'LockCards', Value: { Time: 10 } }],
  });
});

test('an override edited through the attribute field of an event is saved with the event', async () => {
  await openLevel(app, {}, { name: 'override.json' });
  await openPage(app, 'event');
  await click(app, '.event-tab', '初始化事件');
  await click(app, '.event-add');
  await pickOption(app, `${EDITOR} .template-editor-type`, '额外出怪');
  await pickOption(app, `${EDITOR} [data-field="Zombie"]`, ZOMBIE);
  await click(app, `${EDITOR} .attributes-field`);
  await click(app, '.override-editor [data-field="Health"] .el-checkbox');
  await typeNumber(app, '.override-editor [data-field="Health"]', 500);
  await click(app, '.override-editor .override-save');
  await waitFor(app, "return document.querySelector('.override-editor') === null || document.querySelector('.override-editor').getClientRects().length === 0", [], {
    what: 'the override editor to close',
  });
  await click(app, `${EDITOR} .template-editor-save`);
  await waitForMessage(app, '事件已添加');
  const saved = await saveAs(app, { name: 'override-saved.json' });
  assert.deepEqual(saved.Event, {
    EventInit: [{ EventName: 'SpawnZombie', Value: { Zombie: 'ZombieNormal', Num: 1, Line: -1, Override: { Health: 500 } } }],
    EventReady: [],
    EventStart: [],
  });
});

test('a complete level shown on the three pages saves with every value it had', async () => {
  await openLevel(app, 'talk-tutorial-event-level.json');
  for (const key of ['npc', 'tutorial', 'event']) await openPage(app, key);
  assert.doesNotMatch(await app.session.executeSync("return document.querySelector('.file-title').textContent"), /\*/);
  const saved = await saveAs(app, { name: 'complete-saved.json' });
  assert.deepEqual(saved, JSON.parse(fixture('talk-tutorial-event-level.json')));
});

/** The WebDriver reference of the first element matching `selector`. */
async function elementRef(selector) {
  const element = await app.session.command('POST', '/element', { using: 'css selector', value: selector });
  return { 'element-6066-11e4-a52e-4f735466cecf': Object.values(element)[0] };
}

test('a drag across the region grid selects cells, never text; an override without fields cannot be saved', async () => {
  await openLevel(app, {}, { name: 'region.json' });
  await openPage(app, 'event');
  await click(app, '.event-tab', '开始事件');
  await click(app, '.event-add');
  await pickOption(app, `${EDITOR} .template-editor-type`, '生成植物');
  const [from, to] = [await elementRef(`${EDITOR} [data-col="1"][data-row="1"]`), await elementRef(`${EDITOR} [data-col="3"][data-row="4"]`)];
  await app.session.command('POST', '/actions', {
    actions: [
      {
        type: 'pointer',
        id: 'mouse',
        parameters: { pointerType: 'mouse' },
        actions: [
          { type: 'pointerMove', origin: from, x: 0, y: 0 },
          { type: 'pointerDown', button: 0 },
          { type: 'pointerMove', origin: to, x: 0, y: 0, duration: 200 },
          { type: 'pointerUp', button: 0 },
        ],
      },
    ],
  });
  await app.session.command('DELETE', '/actions');
  assert.equal(await app.session.executeSync('return window.getSelection().toString()'), '');

  // No plant chosen: the override editor has no fields, and "保存" would empty the override.
  await click(app, `${EDITOR} .attributes-field`);
  await waitFor(app, "return document.querySelector('.override-editor .override-editor-empty')?.textContent === '暂无可用属性配置'");
  assert.equal(await app.session.executeSync("return document.querySelector('.override-editor .override-save').disabled"), true);
  await click(app, '.override-editor .override-cancel');
});

test('at ?mobile=1 the three pages show their phone variants and their edits reach the exported file', async () => {
  await app.session.command('POST', '/url', { url: 'app://localhost/index.html?mobile=1' });
  await waitForLayout(app);
  await openLevel(app, {}, { name: 'mobile.json' });

  await openPage(app, 'npc');
  await click(app, '.talk-add');
  await typeText(app, '.talk-item:nth-child(1) .talk-text', '手机上的对话');

  await openPage(app, 'tutorial');
  await click(app, '.tutorial-add');
  await typeText(app, '.tutorial-text', '手机上的提示');
  // An emptied display time gets its default back.
  await typeNumber(app, '.tutorial-time', '');

  await openPage(app, 'event');
  await click(app, '.event-add');
  await createFromTemplate('锁定卡槽');
  await waitForMessage(app, '事件已添加');
  assert.equal(await app.session.executeSync(`return document.querySelector('.page-header')`), null, 'no desktop page header');

  const saved = await saveAs(app, { name: 'mobile-saved.json' });
  assert.equal(saved.Talk.Talk[0].Text, '手机上的对话');
  assert.deepEqual(saved.Tutorial.Step, [{ BroadCast: { Text: '手机上的提示', Time: 3 }, Condition: [] }]);
  assert.deepEqual(saved.Event.EventInit, [{ EventName: 'LockCards', Value: { Time: 10 } }]);
});
