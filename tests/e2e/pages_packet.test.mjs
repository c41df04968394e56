// The seed bank page on the real program: its defaults, the sections of each method, a card
// row edited through its hot zones and override editor, a conveyor pool built in probability
// mode and switched to weights, emptied number fields, long lists, and a complete conveyor
// level that saves unchanged.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { fixture, launchApp } from './harness/app.mjs';
import { openLevel, openPage, saveAs } from './harness/editor.mjs';
import { click, pointerClick, waitFor, waitForLayout, waitForMessage } from './harness/page.mjs';
import { answerConfirm, pickOption, setSwitch, typeNumber } from './harness/widgets.mjs';

let app;
before(async () => {
  app = await launchApp();
  await waitForLayout(app);
});
after(() => app?.close());

const PAGE = '[data-page="packet"]';
const PROBABILITY_DIALOG = '.probability-card-dialog';
const EDITOR = '.template-object-edit-dialog';
const WEIGHT_DIALOG = '.weight-card-dialog';
const fileTitle = () => app.session.executeSync("return document.querySelector('.file-title').textContent");

/** The shown texts of the elements matching `selector`. */
const textsOf = (selector) =>
  app.session.executeSync(
    'return [...document.querySelectorAll(arguments[0])].filter((e) => e.getClientRects().length > 0).map((e) => e.textContent.trim())',
    [selector],
  );

/** Waits until the shown texts of `selector` are `expected`. */
function waitForTexts(selector, expected) {
  return waitFor(
    app,
    `const texts = [...document.querySelectorAll(arguments[0])].filter((e) => e.getClientRects().length > 0).map((e) => e.textContent.trim());
     return JSON.stringify(texts) === arguments[1];`,
    [selector, JSON.stringify(expected)],
    { what: `${selector} to read ${JSON.stringify(expected)}` },
  );
}

/** Clicks the n-th shown card of a card row at a fraction of its width, as the mouse does. */
function clickCardAt(row, n, fraction) {
  return waitFor(
    app,
    `const [row, n, fraction] = arguments;
     const card = document.querySelectorAll(row + ' .card-cell')[n];
     if (!card) return false;
     const box = card.getBoundingClientRect();
     const at = { bubbles: true, cancelable: true, view: window, clientX: box.left + box.width * fraction, clientY: box.top + box.height / 2 };
     card.dispatchEvent(new MouseEvent('mousemove', at));
     card.dispatchEvent(new MouseEvent('click', at));
     return true;`,
    [row, n, fraction],
    { what: `card ${n} of ${row}` },
  );
}

/** Moves the dialog's slider to `value` with the arrow keys, one step at a time. */
async function setSlider(selector, value) {
  for (;;) {
    const now = await waitFor(app, `return document.querySelector(arguments[0] + ' .el-slider__button-wrapper')?.getAttribute('aria-valuenow') ?? false`, [selector]);
    if (Number(now) === value) return;
    await app.session.executeSync(
      `document.querySelector(arguments[0] + ' .el-slider__button-wrapper').dispatchEvent(new KeyboardEvent('keydown', { code: arguments[1], bubbles: true, cancelable: true }))`,
      [selector, Number(now) < value ? 'ArrowRight' : 'ArrowLeft'],
    );
    await waitFor(app, `return document.querySelector(arguments[0] + ' .el-slider__button-wrapper').getAttribute('aria-valuenow') !== arguments[1]`, [selector, now]);
  }
}

/** Presses a button of the shown message box when another box follows at once (answerConfirm waits for none). */
function pressBoxButton(text) {
  return waitFor(
    app,
    `const box = [...document.querySelectorAll('.el-message-box')].find((e) => e.getClientRects().length > 0 && !e.dataset.answered);
     const button = [...(box?.querySelectorAll('.el-message-box__btns button') ?? [])].find((e) => e.textContent.trim() === arguments[0]);
     if (!button) return false;
     box.dataset.answered = 'true';
     button.click();
     return true;`,
    [text],
    { what: `the button "${text}" of the message box` },
  );
}

/** Adds one entry to the probability pool through its dialog. */
async function addProbabilityEntry(card, mode, { fixed, inherits } = {}) {
  await click(app, '.probability-add');
  await pickOption(app, `${PROBABILITY_DIALOG} .probability-name`, card);
  await click(app, `${PROBABILITY_DIALOG} .probability-mode .el-radio-button`, mode);
  if (fixed !== undefined) await setSlider(PROBABILITY_DIALOG, fixed);
  if (inherits !== undefined) await pickOption(app, `${PROBABILITY_DIALOG} .probability-target`, inherits);
  await click(app, `${PROBABILITY_DIALOG} .probability-save`);
  await waitForMessage(app, '卡牌已添加');
}

test('a level without a seed bank, shown and saved, holds the defaults and was not marked as changed', async () => {
  await openLevel(app, { LevelName: '空' }, { name: 'empty.json' });
  await openPage(app, 'packet');
  assert.doesNotMatch(await fileTitle(), /\*/);
  const saved = await saveAs(app, { name: 'empty-saved.json' });
  assert.deepEqual(saved.PacketBank, { Method: 'Noone', LimitGridPlantNum: -1, Value: [] });
});

test('each method shows its sections', async () => {
  await openLevel(app, {}, { name: 'methods.json' });
  await openPage(app, 'packet');
  const sections = {
    自选卡牌: ['基础设置', '固定卡组配置'],
    固定卡组: ['基础设置', '卡组配置'],
    传送带: ['基础设置', '传送带随机卡牌配置', '预先出现卡牌列表', '传送带波次事件配置'],
    种子雨: ['基础设置', '种子雨随机卡牌配置'],
    无卡槽: ['基础设置'],
  };
  for (const [method, titles] of Object.entries(sections)) {
    await pickOption(app, `${PAGE} .packet-method`, method);
    await waitForTexts(`${PAGE} .section-title-text`, titles);
  }
  const saved = await saveAs(app, { name: 'methods-saved.json' });
  assert.equal(saved.PacketBank.Method, 'Noone');
});

test('cards added, moved through a hot zone and given an override are saved in that order', async () => {
  await openLevel(app, {}, { name: 'cards.json' });
  await openPage(app, 'packet');
  await pickOption(app, `${PAGE} .packet-method`, '固定卡组');
  await setSwitch(app, '.no-cooldown-switch', true);
  for (const card of ['向日花', '双子向日花']) {
    await pickOption(app, '.seed-bank .card-select__choice', card);
    await click(app, '.seed-bank .card-select__add-button');
  }
  await waitForTexts('.seed-bank .card-label', ['向日花', '双子向日花']);
  await clickCardAt('.seed-bank', 1, 0.1);
  await waitForTexts('.seed-bank .card-label', ['双子向日花', '向日花']);
  await clickCardAt('.seed-bank', 1, 0.5);
  await click(app, '.override-editor [data-field="Health"] .el-checkbox');
  await typeNumber(app, '.override-editor [data-field="Health"]', 500);
  await click(app, '.override-editor .override-save');
  await waitForMessage(app, '卡牌覆盖属性已保存');
  const saved = await saveAs(app, { name: 'cards-saved.json' });
  assert.deepEqual(saved.PacketBank, {
    Method: 'Preset',
    ColdDownUse: false,
    LimitGridPlantNum: -1,
    Value: ['TwinSunbloom', { PacketName: 'Sunbloom', Override: { Health: 500 } }],
  });
});

test('a conveyor pool built in probability mode is saved as weights, also after switching to weights and back', async () => {
  await openLevel(app, {}, { name: 'pool.json' });
  await openPage(app, 'packet');
  await pickOption(app, `${PAGE} .packet-method`, '传送带');
  await click(app, '.pool-mode .el-radio-button', '概率模式');
  await answerConfirm(app, '确定');
  await addProbabilityEntry('向日花', '固定概率', { fixed: 20 });
  await addProbabilityEntry('双子向日花', '余下等分');
  await addProbabilityEntry('阳光菇', '余下等分');
  await addProbabilityEntry('弹丸射手', '继承概率', { inherits: '向日花' });
  await waitForTexts('.chart-percent', ['40%', '40%', '20%']);

  const expected = [
    { Name: 'Sunbloom', Weight: 1 },
    { Name: 'PelletShooter', Weight: 1 },
    { Name: 'TwinSunbloom', Weight: 4 },
    { Name: 'SunCap', Weight: 4 },
  ];
  let saved = await saveAs(app, { name: 'pool-saved.json' });
  assert.deepEqual(saved.PacketBank.ConveyorPreset.Packet, expected);
  assert.ok(!JSON.stringify(saved).includes('"$'));

  await click(app, '.pool-mode .el-radio-button', '权重模式');
  await answerConfirm(app, '确定切换');
  await waitFor(app, "return document.querySelectorAll('.weight-table tbody tr').length === 4", [], { what: 'four weight rows' });
  saved = await saveAs(app, { name: 'pool-weights.json' });
  assert.deepEqual(saved.PacketBank.ConveyorPreset.Packet, expected);

  await click(app, '.pool-mode .el-radio-button', '概率模式');
  await pressBoxButton('确定');
  await answerConfirm(app, '确定切换');
  await waitForTexts('.preset-packet .pool-empty', ['暂无传送带随机卡牌配置']);
  saved = await saveAs(app, { name: 'pool-emptied.json' });
  assert.deepEqual(saved.PacketBank.ConveyorPreset.Packet, []);
});

test('conveyor events added to two rounds, copied and pasted, are saved by round', async () => {
  const wave = { Spawn: [{ Zombie: 'ZombieNormal', Num: 1, Line: -1 }], Event: [] };
  await openLevel(app, { PacketBank: { Method: 'Conveyor' }, WaveManager: { Wave: Array(10).fill(wave) } }, { name: 'events.json' });
  await openPage(app, 'packet');
  await waitForTexts('.round-group__title', ['游戏开始', '第1大波僵尸出现']);
  const round = (index) => `.round-group[data-round="${index}"]`;
  for (const [index, template] of [[0, '传送带暂停'], [1, '传送带变速']]) {
    await click(app, `${round(index)} .round-event-add`);
    await pickOption(app, `${EDITOR} .template-editor-type`, template);
    await click(app, `${EDITOR} .template-editor-save`);
    await waitForMessage(app, '事件添加成功');
  }
  await click(app, `${round(0)} button`, '复制');
  await click(app, `${round(1)} .round-event-paste`);
  await click(app, '.el-dialog .el-button', '确认');
  await waitForMessage(app, '已粘贴 1 个传送带事件');
  const saved = await saveAs(app, { name: 'events-saved.json' });
  const pause = { EventName: 'ConveyorPause', Value: { Time: 5 } };
  assert.deepEqual(saved.PacketBank.ConveyorPreset.WaveEvent, [[pause], [{ EventName: 'ConveyorInterval', Value: { Interval: 6 } }, pause]]);
});

test('a complete conveyor level shown on the page saves with every value it had', async () => {
  await openLevel(app, 'packet-level.json');
  await openPage(app, 'packet');
  await waitForTexts('.round-group__title', ['游戏开始', '第1大波僵尸出现', '第2大波僵尸出现', '第3大波僵尸出现']);
  assert.doesNotMatch(await fileTitle(), /\*/);
  const saved = await saveAs(app, { name: 'complete-saved.json' });
  assert.deepEqual(saved, JSON.parse(fixture('packet-level.json')));
});

test('an enabled balance pair with an emptied field takes its defaults back, and the file holds both pairs whole', async () => {
  await openLevel(app, { PacketBank: { Method: 'Conveyor' } }, { name: 'pairs.json' });
  await openPage(app, 'packet');
  await pointerClick(app, '.weight-add');
  await pickOption(app, `${WEIGHT_DIALOG} .weight-card-name`, '寒霜射手');
  for (const pair of ['upper', 'lower']) {
    await pointerClick(app, `${WEIGHT_DIALOG} .balance-${pair}`);
    await waitFor(app, `return document.querySelector('${WEIGHT_DIALOG} .balance-${pair}-rate input')?.disabled === false`, [], { what: `the ${pair} pair to turn on` });
    for (const field of ['count', 'rate']) await typeNumber(app, `${WEIGHT_DIALOG} .balance-${pair}-${field}`, '');
  }
  await pointerClick(app, `${WEIGHT_DIALOG} .weight-card-save`);
  await waitForMessage(app, '卡牌已添加');
  const saved = await saveAs(app, { name: 'pairs-saved.json' });
  assert.deepEqual(saved.PacketBank.ConveyorPreset.Packet, [{ Name: 'FrostPellet', Weight: 20, MaxNum: 9, MaxMagnification: 0.1, MinNum: 3, MinMagnification: 3 }]);
});

test('emptied timing and cell count fields take their defaults back on leaving: no key is lost and the limit stays on', async () => {
  const level = {
    PacketBank: {
      Method: 'Conveyor',
      LimitGridPlantNum: 7,
      ConveyorPreset: { Interval: 5, IntervalMagnification: 0.1, IntervalIncreaseEvery: 2 },
      RainPreset: { Interval: 2, AliveTime: 9 },
    },
  };
  await openLevel(app, level, { name: 'emptied.json' });
  await openPage(app, 'packet');
  for (const field of ['.limit-count', '.conveyor-interval', '.conveyor-every']) await typeNumber(app, `${PAGE} ${field}`, '');
  await waitForTexts(`${PAGE} .packet-tip`, ['传送带出卡需要等待 8 秒，传送带上每存在 1 张卡牌，等待时间会增加 0.8 秒']);
  await pickOption(app, `${PAGE} .packet-method`, '种子雨');
  for (const field of ['.rain-interval', '.rain-alive']) await typeNumber(app, `${PAGE} ${field}`, '');
  await waitForTexts(`${PAGE} .packet-tip`, ['种子雨每隔 6 秒降落一张卡牌，卡牌在场上存在 30 秒后消失']);
  await waitFor(app, `return document.querySelector('${PAGE} .limit-switch .el-switch')?.classList.contains('is-checked')`, [], { what: 'the limit switch on' });
  const saved = await saveAs(app, { name: 'emptied-saved.json' });
  assert.equal(saved.PacketBank.LimitGridPlantNum, 1);
  assert.deepEqual(saved.PacketBank.RainPreset, { Interval: 6, AliveTime: 30, Packet: [] });
});

test('the conveyor tip shows a huge stored interval as stored', async () => {
  await openLevel(app, { PacketBank: { Method: 'Conveyor', ConveyorPreset: { Interval: 1e308, IntervalMagnification: 0.05, IntervalIncreaseEvery: 1 } } }, { name: 'huge.json' });
  await openPage(app, 'packet');
  await waitForTexts(`${PAGE} .packet-tip`, ['传送带出卡需要等待 1e+308 秒，传送带上每存在 1 张卡牌，等待时间会增加 5e+306 秒']);
  const saved = await saveAs(app, { name: 'huge-saved.json' });
  assert.equal(saved.PacketBank.ConveyorPreset.Interval, 1e308);
});

test('the card select beside "添加卡牌" is 300 px wide, with the button on its line', async () => {
  await openLevel(app, { PacketBank: { Method: 'Preset' } }, { name: 'deck-select.json' });
  await openPage(app, 'packet');
  const [width, sameLine] = await waitFor(
    app,
    `const select = document.querySelector('.seed-bank .card-select__choice');
     const button = document.querySelector('.seed-bank .card-select__add-button');
     if (!select || !button) return false;
     const [a, b] = [select.getBoundingClientRect(), button.getBoundingClientRect()];
     return [a.width, b.top < a.bottom && b.left >= a.right];`,
    [],
    { what: 'the card select and its button' },
  );
  assert.equal(width, 300);
  assert.ok(sameLine, 'the button stands beside the select');
});

test('a conveyor level with 10,000 pool cards and 10,000 priority cards: the last row is reached, copied, and every entry is saved', async () => {
  const names = ['Sunbloom', 'TwinSunbloom', 'PelletShooter', 'SunCap', 'FrostPellet'];
  const packet = Array.from({ length: 10000 }, (_, at) => ({ Name: names[at % 5], Weight: at + 1, ...(at % 7 === 0 ? { MinNum: 0, MinMagnification: 2 } : {}) }));
  const priority = Array.from({ length: 10000 }, (_, at) => (at % 3 === 0 ? { PacketName: names[at % 5], Override: { Health: at } } : names[at % 5]));
  await openLevel(app, { PacketBank: { Method: 'Conveyor', ConveyorPreset: { Packet: packet, PacketPrioritySpawnList: priority } } }, { name: 'long.json' });
  await openPage(app, 'packet');
  await pointerClick(app, '.preset-packet .list-pager .el-pager li:last-child');
  await waitForTexts('.weight-table tbody tr:last-child td:nth-child(2)', ['10000']);
  await pointerClick(app, '.weight-table tbody tr:last-child .weight-copy');
  await waitForMessage(app, '卡牌配置已复制');
  await waitForTexts('.weight-table tbody tr:last-child td:nth-child(2)', ['10000']);
  const saved = await saveAs(app, { name: 'long-saved.json' });
  assert.deepEqual(saved.PacketBank.ConveyorPreset.Packet, [...packet, packet.at(-1)]);
  assert.deepEqual(saved.PacketBank.ConveyorPreset.PacketPrioritySpawnList, priority);
});

test('a preset deck of 10,000 cards and a probability pool of 10,000 entries show a page at a time and are saved whole', async () => {
  const names = ['Sunbloom', 'TwinSunbloom', 'PelletShooter', 'SunCap', 'FrostPellet'];
  const deck = Array.from({ length: 10000 }, (_, at) => (at % 4 === 0 ? { PacketName: names[at % 5], Override: { Health: at } } : names[at % 5]));
  await openLevel(app, { PacketBank: { Method: 'Preset', Value: deck } }, { name: 'long-deck.json' });
  await openPage(app, 'packet');
  await waitFor(app, `return document.querySelectorAll('.seed-bank .card-cell').length === 50`, [], { what: 'a page of 50 cards' });
  let saved = await saveAs(app, { name: 'long-deck-saved.json' });
  assert.deepEqual(saved.PacketBank.Value, deck);

  // Equal shares of distinct cards are saved as equal weights.
  const pool = Array.from({ length: 10000 }, (_, at) => ({ Name: `${names[at % 5]}${at}`, Probability: -1 }));
  await openLevel(app, { PacketBank: { Method: 'Rain', RainPreset: { Packet: pool } } }, { name: 'long-pool.json' });
  await openPage(app, 'packet');
  await waitFor(app, `return document.querySelectorAll('.chart-row').length === 50`, [], { what: 'a page of 50 chart rows' });
  saved = await saveAs(app, { name: 'long-pool-saved.json' });
  assert.deepEqual(saved.PacketBank.RainPreset.Packet, pool.map(({ Name }) => ({ Name, Weight: 1 })));
});

test('on the mobile layout a seed rain gets a weight card through its dialog', async () => {
  await app.session.command('POST', '/url', { url: 'app://localhost/index.html?mobile=1' });
  await waitForLayout(app);
  await openLevel(app, {}, { name: 'mobile.json' });
  await openPage(app, 'packet');
  await pickOption(app, `${PAGE} .packet-method`, '种子雨');
  await waitForTexts(`${PAGE} .packet-tip`, ['种子雨每隔 6 秒降落一张卡牌，卡牌在场上存在 30 秒后消失']);
  await click(app, '.weight-add');
  await pickOption(app, `${WEIGHT_DIALOG} .weight-card-name`, '向日花');
  await typeNumber(app, `${WEIGHT_DIALOG} .weight-card-weight`, 7);
  await click(app, `${WEIGHT_DIALOG} .balance-upper`);
  await waitFor(app, `return document.querySelector('${WEIGHT_DIALOG} .balance-upper-count input')?.disabled === false`, [], { what: 'the upper pair to turn on' });
  await click(app, `${WEIGHT_DIALOG} .weight-card-save`);
  await waitForMessage(app, '卡牌已添加');
  const saved = await saveAs(app, { name: 'mobile-saved.json' });
  assert.deepEqual(saved.PacketBank, {
    Method: 'Rain',
    LimitGridPlantNum: -1,
    Value: [],
    RainPreset: { Interval: 6, AliveTime: 30, Packet: [{ Name: 'Sunbloom', Weight: 7, MaxNum: 9, MaxMagnification: 0.1 }] },
  });
});
