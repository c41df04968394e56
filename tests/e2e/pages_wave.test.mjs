// The wave page on the real program: waves added, spawns placed on rows with an override, a
// random pool with points, events from a template, copy and paste between waves, removal and
// reset of a wave, regrouping in each mode; the saved WaveManager is exactly what was done.
// Also a complete level shown and walked through comes back unchanged, in both layouts.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { fixture, launchApp } from './harness/app.mjs';
import { openLevel, openPage, saveAs } from './harness/editor.mjs';
import { click, pointerClick, waitFor, waitForCount, waitForLayout, waitForMessage } from './harness/page.mjs';
import { answerConfirm, pickOption, typeNumber } from './harness/widgets.mjs';

let app;
before(async () => {
  app = await launchApp();
  await waitForLayout(app);
});
after(() => app?.close());

const EDITOR = '.template-object-edit-dialog';
const PLANTFOOD = [0, 0, 0, 0, 0, 0, 0];

const waitGone = (selector) =>
  waitFor(app, 'return ![...document.querySelectorAll(arguments[0])].some((e) => e.getClientRects().length > 0)', [selector], {
    what: `${selector} to close`,
  });

async function goToWave(number) {
  await click(app, `.wave-number[data-wave="${number}"]`);
  await waitFor(app, "return document.querySelector('.wave-title')?.textContent === arguments[0]", [`第 ${number} 波出怪`], {
    what: `wave ${number} to be current`,
  });
}

/** The pool's select shows each zombie's point cost beside its label. */
const pickPoolZombie = (label, cost) => pickOption(app, '.pool-zombie', `${label}${cost}`);

async function confirmPreview() {
  await click(app, '.preview-confirm');
  await waitGone('.preview-confirm');
}

async function addWaves(count) {
  await click(app, '.wave-add-first');
  for (let added = 1; added < count; added++) await click(app, '.wave-add');
  await waitForCount(app, '.wave-number', count);
}

/** Opens "波次设置", sets rounds × waves per round, picks a mode when offered, and confirms. */
async function regroup(rounds, perRound, mode) {
  await click(app, '.wave-settings-open');
  await typeNumber(app, '.adjust-rounds', rounds);
  await typeNumber(app, '.adjust-per-round', perRound);
  if (mode) await click(app, `.adjust-mode[data-mode="${mode}"]`);
  await click(app, '.adjust-confirm');
  await waitGone('.adjust-confirm');
}

test('spawns, a pool, an override and events are placed, copied, pasted, removed and reset; the saved list is exact', async () => {
  await openLevel(app, {}, { name: 'waves.json' });
  await openPage(app, 'wave');
  await waitFor(app, "return document.querySelector('.wave-empty')?.textContent === arguments[0]", ['暂无出怪配置，点击 “+” 号开始添加波次']);
  await addWaves(4);

  // The default override of every zombie.
  await click(app, '.spawn-override');
  await click(app, '.override-editor [data-field="Health"] .el-checkbox');
  await typeNumber(app, '.override-editor [data-field="Health"]', 300);
  await click(app, '.override-editor .override-save');
  await waitForMessage(app, '默认属性覆盖配置已保存，共配置 1 个属性');
  await waitGone('.override-editor');

  // Wave 4: two spawns on rows 3 and the random row, then another zombie on row 1.
  await pickOption(app, '.spawn-zombie', '普通僵尸');
  await typeNumber(app, '.spawn-num', 2);
  await click(app, '.row-header[data-row="3"]');
  await click(app, '.row-header[data-row="-1"]');
  await pickOption(app, '.spawn-zombie', '铁桶僵尸');
  await click(app, '.row-header[data-row="1"]');
  await waitForCount(app, '.spawn-card', 3);
  // The first spawn selected gets an override.
  await click(app, '.spawn-card[data-index="0"]');
  await click(app, '.spawn-override-edit');
  await click(app, '.override-editor [data-field="Health"] .el-checkbox');
  await typeNumber(app, '.override-editor [data-field="Health"]', 500);
  await click(app, '.override-editor .override-save');
  await waitForMessage(app, '已更新选中出怪及属性覆盖');
  // A second click lets it go; its count goes to the new-spawn preset only.
  await click(app, '.spawn-card[data-index="0"]');
  await typeNumber(app, '.spawn-num', 5);

  await typeNumber(app, '.pool-point-input', 500);
  await pickPoolZombie('路障僵尸', 100);
  await click(app, '.pool-add-button');
  await pickPoolZombie('普通僵尸', 50);
  await click(app, '.pool-add-button');
  await waitForCount(app, '.pool-card', 2);

  await click(app, '.wave-event-add');
  await pickOption(app, `${EDITOR} .template-editor-type`, '恢复小推车');
  await click(app, `${EDITOR} .template-editor-save`);
  await waitForCount(app, '.wave-events__list > *', 1);

  // Everything copied into wave 2.
  await click(app, '.spawn-copy-all');
  await click(app, '.pool-copy-all');
  await click(app, '.wave-event-copy-all');
  await goToWave(2);
  await click(app, '.spawn-paste');
  await confirmPreview();
  await click(app, '.pool-paste');
  await confirmPreview();
  await click(app, '.wave-event-paste');
  await confirmPreview();
  await waitForCount(app, '.spawn-card', 3);

  // Wave 3 gets a pool entry and is reset; wave 1 is removed.
  await goToWave(3);
  await pickPoolZombie('普通僵尸', 50);
  await click(app, '.pool-add-button');
  await click(app, '.wave-reset');
  await answerConfirm(app, '确定');
  await waitForCount(app, '.pool-card', 0);
  await goToWave(1);
  await click(app, '.wave-remove');
  await answerConfirm(app, '确定');
  await waitForCount(app, '.wave-number', 3);

  const spawns = [
    { Zombie: 'ZombieNormal', Num: 2, Line: 3, Override: { Health: 500 } },
    { Zombie: 'ZombieNormal', Num: 2, Line: -1 },
    { Zombie: 'ZombiePail', Num: 2, Line: 1 },
  ];
  const events = [{ EventName: 'RestoreMowers' }];
  const saved = await saveAs(app, { name: 'waves-saved.json' });
  assert.deepEqual(saved.WaveManager.Wave, [
    { Spawn: spawns, Event: events, Dynamic: { Point: 200, ZombiePool: ['ZombieCone', 'ZombieNormal'] }, DynamicPlantfood: PLANTFOOD },
    { Spawn: [], Event: [], DynamicPlantfood: PLANTFOOD },
    { Spawn: spawns, Event: events, Dynamic: { Point: 500, ZombiePool: ['ZombieCone', 'ZombieNormal'] }, DynamicPlantfood: PLANTFOOD },
  ]);
  assert.equal(saved.WaveManager.FlagWaveInterval, 3);
  assert.deepEqual(saved.WaveManager.SpawnOverride, { Health: 300 });
});

test('regrouping places the new waves as each mode says', async () => {
  const marked = (zombie) => ({ Spawn: [{ Zombie: zombie, Num: 1, Line: 1 }], DynamicPlantfood: PLANTFOOD });
  const empty = { Spawn: [], Event: [], DynamicPlantfood: PLANTFOOD };
  const level = { WaveManager: { FlagWaveInterval: 2, Wave: ['A', 'B', 'C', 'D'].map(marked) } };
  const cases = [
    ['append_per_flag', [marked('A'), marked('B'), empty, marked('C'), marked('D'), empty]],
    ['insert_before_flag', [marked('A'), empty, marked('B'), marked('C'), empty, marked('D')]],
    ['append_global', [marked('A'), marked('B'), marked('C'), marked('D'), empty, empty]],
  ];
  for (const [mode, waves] of cases) {
    await openLevel(app, level, { name: `${mode}.json` });
    await openPage(app, 'wave');
    await regroup(2, 3, mode);
    const saved = await saveAs(app, { name: `${mode}-saved.json` });
    assert.deepEqual(saved.WaveManager.Wave, waves, mode);
    assert.equal(saved.WaveManager.FlagWaveInterval, 3);
  }
});

test('a complete level shown and walked through comes back unchanged, also in the mobile layout', async () => {
  for (const layout of ['desktop', 'mobile']) {
    if (layout === 'mobile') {
      await app.session.command('POST', '/url', { url: 'app://localhost/index.html?mobile=1' });
      await waitForLayout(app);
    }
    await openLevel(app, 'wave-level.json');
    await openPage(app, 'wave');
    await waitForCount(app, '.row-header', 7);
    await goToWave(3);
    await click(app, '.wave-prev');
    await waitForCount(app, '.spawn-card', 0);
    await goToWave(1);
    await waitForCount(app, '.spawn-card', 3);
    await waitFor(app, "return document.querySelector('.wave-MinNextWaveHealthPercentage input')?.value === '13'");
    // Each card stands on its own row's stripe, in list order from left to right.
    const middles = await app.session.executeSync(`
      const middle = (selector) => { const box = document.querySelector(selector).getBoundingClientRect(); return [box.left, box.top + box.height / 2]; };
      return [middle('.spawn-card[data-index="0"]'), middle('.row-header[data-row="6"]'), middle('.spawn-card[data-index="1"]'), middle('.row-header[data-row="-1"]')];`);
    const [[firstLeft, first], [, sixth], [secondLeft, second], [, random]] = middles;
    assert.ok(Math.abs(first - sixth) < 1 && Math.abs(second - random) < 1 && firstLeft < secondLeft, JSON.stringify(middles));
    assert.doesNotMatch(await app.session.executeSync("return document.querySelector('.file-title')?.textContent ?? ''"), /\*/);
    const saved = await saveAs(app, { name: `complete-${layout}.json` });
    const level = JSON.parse(fixture('wave-level.json'));
    // The mobile layout starts on the basic page, which fills its own defaults.
    if (layout === 'desktop') assert.deepEqual(saved, level);
    else assert.deepEqual(saved.WaveManager, level.WaveManager);
  }
});

test('in the mobile layout a wave gets a spawn and a pool entry', async () => {
  // The layout is the mobile one since the test before.
  await openLevel(app, {}, { name: 'mobile-waves.json' });
  await openPage(app, 'wave');
  await addWaves(1);
  await pickOption(app, '.spawn-zombie', '路障僵尸');
  await click(app, '.row-header[data-row="2"]');
  await waitForCount(app, '.spawn-card', 1);
  await pickPoolZombie('铁桶僵尸', 200);
  await click(app, '.pool-add-button');
  await waitForCount(app, '.pool-card', 1);
  const saved = await saveAs(app, { name: 'mobile-waves-saved.json' });
  assert.deepEqual(saved.WaveManager.Wave, [
    { Spawn: [{ Zombie: 'ZombieCone', Num: 1, Line: 2 }], Event: [], Dynamic: { Point: 200, ZombiePool: ['ZombiePail'] }, DynamicPlantfood: PLANTFOOD },
  ]);
});

test('the inline select shows a clicked spawn\'s zombie by its label', async () => {
  const spawns = [{ Zombie: 'ZombieNormal', Num: 1, Line: 1 }, { Zombie: 'ZombieCone', Num: 2, Line: 2 }];
  await openLevel(app, { WaveManager: { FlagWaveInterval: 1, Wave: [{ Spawn: spawns }] } }, { name: 'labels.json' });
  await openPage(app, 'wave');
  await pickOption(app, '.spawn-zombie', '铁桶僵尸');
  await pointerClick(app, '.spawn-card[data-index="1"]');
  await waitForCount(app, '.spawn-card--selected', 1);
  await waitFor(app, "return document.querySelector('.spawn-zombie .el-select__selection')?.textContent.trim() === '路障僵尸'", [], {
    what: 'the select to show 路障僵尸',
  });
});

test('entries of another shape and spawns off the lawn are shown, reachable, and saved as they were', async () => {
  const spawns = [
    { Zombie: 'ZombieNormal', Num: 1, Line: 0 },
    { Zombie: 'ZombieCone', Num: 2, Line: 99 },
    { Zombie: null },
    7,
  ];
  const pool = ['ZombieNormal', { Zombie: 'ZombieCone', Num: 2 }, 5];
  await openLevel(app, { WaveManager: { FlagWaveInterval: 1, Wave: [{ Spawn: spawns, Dynamic: { Point: 300, ZombiePool: pool } }] } }, { name: 'shapes.json' });
  await openPage(app, 'wave');
  await waitForCount(app, '.spawn-card', 4);

  // The rows 0 and 99 stand on the lawn's first and last rows, marked, inside the timeline.
  const places = await app.session.executeSync(`
    const middle = (selector) => { const box = document.querySelector(selector).getBoundingClientRect(); return box.top + box.height / 2; };
    const timeline = document.querySelector('.timeline').getBoundingClientRect();
    const inside = (selector) => { const box = document.querySelector(selector).getBoundingClientRect(); return box.top >= timeline.top && box.bottom <= timeline.bottom; };
    return {
      first: middle('.spawn-card[data-index="0"]') - middle('.row-header[data-row="1"]'),
      last: middle('.spawn-card[data-index="1"]') - middle('.row-header[data-row="5"]'),
      inside: inside('.spawn-card[data-index="0"]') && inside('.spawn-card[data-index="1"]'),
      marked: document.querySelectorAll('.spawn-card--outside').length,
      texts: [...document.querySelectorAll('.spawn-card, .pool-card')].map((card) => card.textContent),
    };`);
  assert.ok(Math.abs(places.first) < 1 && Math.abs(places.last) < 1 && places.inside, JSON.stringify(places));
  assert.equal(places.marked, 2);
  assert.ok(places.texts.every((text) => !/undefined|\[object Object\]/.test(text)), JSON.stringify(places.texts));
  assert.ok(places.texts.some((text) => text.includes('无法编辑的数据，保存时原样保留：{"Zombie":null}')), JSON.stringify(places.texts));
  assert.ok(places.texts.some((text) => text.includes('无法编辑的数据，保存时原样保留：{"Zombie":"ZombieCone","Num":2}')), JSON.stringify(places.texts));

  // The spawn of row 0 can be clicked; an entry of another shape is not taken into the form.
  await pointerClick(app, '.spawn-card[data-index="0"]');
  await waitForCount(app, '.spawn-card--selected', 1);
  await pointerClick(app, '.spawn-card[data-index="2"]');
  await waitFor(app, "return document.querySelector('.spawn-card--selected')?.dataset.index === '0'");

  const saved = await saveAs(app, { name: 'shapes-saved.json' });
  assert.deepEqual(saved.WaveManager.Wave[0].Spawn, spawns);
  assert.deepEqual(saved.WaveManager.Wave[0].Dynamic, { Point: 300, ZombiePool: pool });
});
