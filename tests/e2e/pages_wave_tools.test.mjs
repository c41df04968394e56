// The wave page's two tools on the real program: a pool distributed into a round (the saved
// spawns are the computed allocation), distribution templates saved, renamed, loaded and deleted
// (the application-data file holds what is expected after each), spawns found by type over a
// round, batch-edited and deleted. A complete level shown in both tools comes back unchanged,
// and the same road works in the mobile layout.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { launchApp } from './harness/app.mjs';
import { openLevel, openPage, saveAs } from './harness/editor.mjs';
import { KEY, pressKeys } from './harness/keyboard.mjs';
import { click, pointerClick, waitFor, waitForLayout, waitForMessage, waitForCount as waitForShownCount } from './harness/page.mjs';
import {
  addToPool,
  closeDialog,
  openTemplateSelect,
  openTool,
  templatesFile,
  TEMPLATE_OPTIONS,
  TOOL,
  waitForTemplates,
  writeTemplatesFile,
} from './harness/waveTools.mjs';
import { answerConfirm, pickOption, typeNumber, typeText } from './harness/widgets.mjs';

let app;
before(async () => {
  app = await launchApp();
  await waitForLayout(app);
});
after(() => app?.close());

const FIND = '.advanced-find';
const normal = (Line = -1, Num = 1) => ({ Zombie: 'ZombieNormal', Line, Num });
const cone = { Zombie: 'ZombieCone', Line: -1, Num: 1 };

const waitForCount = (selector, count) => waitForShownCount(app, selector, count);
const waitGone = (selector) => waitForCount(selector, 0);

const waitForMessageStarting = (start) =>
  waitFor(app, 'return (window.__shownMessages ?? []).some((m) => m.type === "error" && m.text.startsWith(arguments[0]))', [start], {
    what: `an error message starting "${start}"`,
  });

/** Presses the main button on the canvas at a place given in curve units, and lets go. */
function pressCanvas(x, y, { button = 0, type = 'pointerdown' } = {}) {
  return app.session.executeSync(
    `const [x, y, button, type] = arguments;
     const canvas = document.querySelector('${TOOL} .curve-canvas');
     const box = canvas.getBoundingClientRect();
     const at = { clientX: box.left + x * box.width, clientY: box.top + (1 - y) * box.height, button, bubbles: true, cancelable: true };
     canvas.dispatchEvent(type === 'contextmenu' ? new MouseEvent(type, at) : new PointerEvent(type, at));
     if (type === 'pointerdown') canvas.dispatchEvent(new PointerEvent('pointerup', at));
     return true;`,
    [x, y, button, type],
  );
}

const spawnsOf = (level) => level.WaveManager.Wave.map((wave) => wave.Spawn);

const ROUND_LEVEL = {
  WaveManager: {
    FlagWaveInterval: 2,
    Wave: [{ Spawn: [] }, { Spawn: [] }, { Spawn: [normal(2)] }, { Spawn: [] }],
  },
};

test('a complete level shown in both tools comes back unchanged; a name shows as text', async () => {
  await openLevel(app, 'wave-tools-level.json');
  await openPage(app, 'wave');
  const before = await saveAs(app, { name: 'complete-before.json' });
  await openTool(app, '.wave-find-open', FIND);
  await waitForCount(`${FIND} .find-result`, 3);
  const labels = await app.session.executeSync(`return [...document.querySelectorAll('${FIND} .find-result-label')].map((e) => [e.textContent, e.children.length])`);
  assert.deepEqual(labels.at(-1), ['<b>NoSuchZombie</b>', 0]);
  await closeDialog(app, FIND);
  await openTool(app, '.wave-distribution-open', TOOL);
  await closeDialog(app, TOOL);
  assert.doesNotMatch(await app.session.executeSync("return document.querySelector('.file-title')?.textContent ?? ''"), /\*/);
  assert.deepEqual(await saveAs(app, { name: 'complete-after.json' }), before);
});

test('a pool distributed into round 2 appends the computed allocation to its waves', async () => {
  await openLevel(app, ROUND_LEVEL, { name: 'rounds.json' });
  await openPage(app, 'wave');
  await openTool(app, '.wave-distribution-open', TOOL);
  await waitFor(app, `return document.querySelector('${TOOL} .dist-pool-empty')?.textContent.trim() === '暂无僵尸，请先添加僵尸到池中'`);
  await addToPool(app, '普通僵尸', 3);
  await waitForMessage(app, '僵尸已添加到散布池');
  await addToPool(app, '路障僵尸', 1);
  await waitForCount('.dist-pool-entry', 2);
  // The second entry's zombies get an override.
  await click(app, '.dist-pool-entry:nth-child(2) .dist-pool-entry-override');
  await click(app, '.override-editor [data-field="Health"] .el-checkbox');
  await typeNumber(app, '.override-editor [data-field="Health"]', 500);
  await click(app, '.override-editor .override-save');
  await waitForMessage(app, '属性覆盖已更新');
  await waitFor(app, `return document.querySelectorAll('${TOOL} .dist-pool-entry-label.has-override').length === 1`);
  await typeNumber(app, '.distribution-round', 2);
  await click(app, '.distribution-start');
  // Flat curve: two units each; weakest first, the same type kept apart where another is left.
  await waitForMessage(app, '成功散布了 4 个僵尸到第 2 轮中\n\n第3波: 2个僵尸(平均强度50)\n第4波: 2个僵尸(平均强度75)');
  await closeDialog(app, TOOL);
  const saved = await saveAs(app, { name: 'distributed.json' });
  assert.deepEqual(spawnsOf(saved), [[], [], [normal(2), normal(), normal()], [normal(), { ...cone, Override: { Health: 500 } }]]);
});

test('templates are saved, renamed, loaded over a changed curve and deleted; the file follows each step', async () => {
  await openTool(app, '.wave-distribution-open', TOOL);
  // The tool kept its pool while it was closed.
  await waitForCount('.dist-pool-entry', 2);
  await pressCanvas(0.5, 0.75);
  await click(app, '.dist-template-save-open');
  await typeText(app, '.dist-template-save-name', ' 甲 ');
  await click(app, '.dist-template-save-confirm');
  await waitForMessage(app, '模板"甲"保存成功');
  const [saved] = await waitForTemplates(app, (list) => list.length === 1, 'one template');
  assert.equal(saved.name, '甲');
  assert.match(saved.id, /^\d+$/);
  assert.deepEqual(saved.zombiePool, [{ zombie: 'ZombieNormal', count: 3 }, { zombie: 'ZombieCone', count: 1, override: { Health: 500 } }]);
  // The pointer lands on whole pixels: the new point is within a hundredth of where it was aimed.
  const hundredths = (value) => Math.round(value * 100) / 100;
  assert.deepEqual(saved.intensityCurve.map(({ x, y }) => [hundredths(x), hundredths(y)]), [[0, 0.5], [0.5, 0.75], [1, 0.5]]);

  await openTemplateSelect(app);
  await click(app, `${TEMPLATE_OPTIONS} .dist-template-rename`);
  await typeText(app, `${TEMPLATE_OPTIONS} .dist-template-name-input`, '乙');
  await waitForMessage(app, '模板名称已更新');
  await waitForTemplates(app, (list) => list[0].name === '乙' && list[0].id === saved.id, 'renamed to 乙');

  // A preset and a removed entry change the pool and curve; loading asks first.
  await click(app, '.curve-preset-increasing');
  await click(app, '.dist-pool-entry-remove');
  await waitForCount('.dist-pool-entry', 1);
  await openTemplateSelect(app);
  await click(app, `${TEMPLATE_OPTIONS} .el-select-dropdown__item`, '乙');
  await answerConfirm(app, '确定');
  await waitForMessage(app, '已加载模板"乙"');
  await waitForCount('.dist-pool-entry', 2);

  // Saved again under its name: the question, then the loaded curve replaces the stored one.
  await click(app, '.dist-template-save-open');
  await typeText(app, '.dist-template-save-name', '乙');
  await click(app, '.dist-template-save-confirm');
  await answerConfirm(app, '覆盖');
  await waitForMessage(app, '模板"乙"保存成功');
  const [overwritten] = await waitForTemplates(app, (list) => list[0].updatedAt !== undefined, 'overwritten');
  assert.deepEqual({ ...overwritten, updatedAt: undefined }, { ...saved, name: '乙', updatedAt: undefined });

  await openTemplateSelect(app);
  await click(app, `${TEMPLATE_OPTIONS} .dist-template-delete`);
  await answerConfirm(app, '确定');
  await waitForMessage(app, '模板"乙"已删除');
  await waitForTemplates(app, (list) => list.length === 0, 'empty');
  await closeDialog(app, TOOL);
});

test('found by type over a round, batch-edited, then the inverted hits deleted', async () => {
  await openTool(app, '.wave-find-open', FIND);
  await waitFor(app, `return document.querySelector('${FIND} .find-count')?.textContent === '5 个结果'`);
  await pickOption(app, '.find-types', '普通僵尸');
  await click(app, '.find-scope-flag');
  await pickOption(app, '.find-range', '第 2 轮');
  await waitForCount(`${FIND} .find-result`, 4);
  // The chosen number stays with the scope: wave 2 holds nothing.
  await click(app, '.find-scope-wave');
  await waitFor(app, `return document.querySelector('${FIND} .find-empty')?.textContent === '未找到匹配的僵尸'`);
  await click(app, '.find-scope-flag');
  await waitForCount(`${FIND} .find-result`, 4);

  await click(app, '.find-batch');
  await waitFor(app, "return document.querySelector('.find-batch-info')?.textContent === '将对 4 个僵尸进行批量编辑'");
  await typeNumber(app, '.find-batch-num', 3);
  await pickOption(app, '.find-batch-line', '第1行');
  await click(app, '.find-batch-confirm');
  await waitForMessage(app, '成功批量编辑了 4 个僵尸');

  await click(app, '.find-invert');
  await waitForMessage(app, '已开启反选模式');
  await waitForCount(`${FIND} .find-result`, 1);
  await click(app, '.find-delete-all');
  await answerConfirm(app, '确定删除');
  await waitForMessage(app, '成功删除 1 个僵尸');
  await closeDialog(app, FIND);
  const saved = await saveAs(app, { name: 'found.json' });
  assert.deepEqual(spawnsOf(saved), [[], [], [normal(1, 3), normal(1, 3), normal(1, 3)], [normal(1, 3)]]);
});

/** Starts the editor again over a template file holding `templates`, with `level` on the wave page. */
async function freshTool(templates, level = ROUND_LEVEL) {
  writeTemplatesFile(app, templates);
  await app.restart();
  await waitForLayout(app);
  await openLevel(app, level, { name: `fresh-${Date.now()}.json` });
  await openPage(app, 'wave');
  await openTool(app, '.wave-distribution-open', TOOL);
}

const flatCurve = [{ x: 0, y: 0.5 }, { x: 1, y: 0.5 }];
const stored = (id, name, zombiePool = [{ zombie: 'ZombieNormal', count: 2 }]) => ({ id, name, zombiePool, intensityCurve: flatCurve, createdAt: 'c' });

test('the tool made while the wave page stood idle opens with its templates and its curve, and distributes', async () => {
  writeTemplatesFile(app, [stored('1', '甲', [{ zombie: 'ZombieCone', count: 3 }])]);
  await app.restart();
  await waitForLayout(app);
  await openLevel(app, ROUND_LEVEL, { name: 'made-ahead.json' });
  await openPage(app, 'wave');
  // Made ahead, closed: its overlay is in the page, hidden, before the first press.
  await waitFor(app, "return document.querySelector('.distribution-tool-overlay') !== null", [], { what: 'the tool made ahead' });
  await openTool(app, '.wave-distribution-open', TOOL);
  await waitFor(app, `const canvas = document.querySelector('${TOOL} .curve-canvas'); return canvas?.width > 0 && canvas.height > 0`, [], {
    what: 'the curve drawn in the opened tool',
  });
  await openTemplateSelect(app, 1);
  await pointerClick(app, `${TEMPLATE_OPTIONS} .el-select-dropdown__item`);
  await waitForMessage(app, '已加载模板"甲"');
  await pointerClick(app, '.distribution-start');
  await waitForMessage(app, '成功散布了 3 个僵尸到第 1 轮中\n\n第1波: 1个僵尸(平均强度100)\n第2波: 2个僵尸(平均强度100)');
  await closeDialog(app, TOOL);
  assert.deepEqual(spawnsOf(await saveAs(app, { name: 'made-ahead-saved.json' })).slice(0, 2), [[cone], [cone, cone]]);
});

test('a round with waves that cannot take spawns is refused, naming them, and the level stays as it was', async () => {
  const odd = { WaveManager: { FlagWaveInterval: 4, Wave: [{ Spawn: 'x' }, null, { Spawn: { a: 1 } }, {}, {}] } };
  await freshTool([], odd);
  // The level as it stands, saved through the toolbar, which the open tool covers.
  await closeDialog(app, TOOL);
  const before = await saveAs(app, { name: 'odd-before.json' });
  await openTool(app, '.wave-distribution-open', TOOL);
  await addToPool(app, '普通僵尸', 8);
  await waitForCount('.dist-pool-entry', 1);
  await pointerClick(app, '.distribution-start');
  await waitForMessage(app, '第1波、第2波、第3波的出怪配置不是可编辑的格式，无法写入固定出怪；未做任何修改');
  await closeDialog(app, TOOL);
  assert.deepEqual(await saveAs(app, { name: 'odd-after.json' }), before);
});

test('a template with entries of another shape loads without them, says how many, and distributes', async () => {
  const junk = stored('1', '坏', [{ zombie: 'ZombieNormal', count: 'abc' }, null, 5, { zombie: 'ZombieCone', count: 3 }]);
  await freshTool([junk]);
  await openTemplateSelect(app);
  await pointerClick(app, `${TEMPLATE_OPTIONS} .el-select-dropdown__item`);
  await waitForMessage(app, '已加载模板"坏"');
  await waitForMessage(app, '模板中有3个无效的僵尸条目，已忽略');
  await waitForCount('.dist-pool-entry', 1);
  await pointerClick(app, '.distribution-start');
  await waitForMessage(app, '成功散布了 3 个僵尸到第 1 轮中\n\n第1波: 1个僵尸(平均强度100)\n第2波: 2个僵尸(平均强度100)');
  // The stored template keeps what it held.
  assert.deepEqual(templatesFile(app), [junk]);
  await closeDialog(app, TOOL);
  assert.deepEqual(spawnsOf(await saveAs(app, { name: 'junk-template.json' })).slice(0, 2), [[cone], [cone, cone]]);
});

test('"编辑" puts the focus in the name with its text selected: typing, Enter and Esc need no click first; a renamed template keeps all it held', async () => {
  const alpha = { ...stored('1', 'Alpha'), updatedAt: 'u', note: { kept: [1.5] } };
  await freshTool([alpha, stored('2', 'Gamma')]);
  await openTemplateSelect(app);
  await pointerClick(app, `${TEMPLATE_OPTIONS} .el-select-dropdown__item:first-child .dist-template-rename`);
  await waitForCount(`${TEMPLATE_OPTIONS} .dist-template-name-input`, 1);
  await pressKeys(app, 'Beta', KEY.enter);
  await waitForMessage(app, '模板名称已更新');
  await waitForTemplates(app, (list) => list[0].name === 'Beta', 'renamed to Beta');
  await openTemplateSelect(app);
  await pointerClick(app, `${TEMPLATE_OPTIONS} .el-select-dropdown__item:nth-child(2) .dist-template-rename`);
  await waitForCount(`${TEMPLATE_OPTIONS} .dist-template-name-input`, 1);
  await pressKeys(app, 'Delta', KEY.escape);
  await waitForCount(`${TEMPLATE_OPTIONS} .dist-template-name-input`, 0);
  assert.deepEqual(await app.session.executeSync(`return [...document.querySelectorAll('${TEMPLATE_OPTIONS} .dist-template-name')].map((e) => e.textContent)`), [
    'Beta',
    'Gamma',
  ]);
  assert.deepEqual(templatesFile(app), [{ ...alpha, name: 'Beta' }, stored('2', 'Gamma')]);
  await closeDialog(app, TOOL);
});

test('3,000 templates are listed a page at a time; the last one loads, and saving one more keeps every other as it was', async () => {
  const many = Array.from({ length: 3000 }, (_, i) => stored(String(1_000 + i), `模板${i}`, [{ zombie: 'ZombieNormal', count: (i % 9) + 1 }]));
  await freshTool(many);
  await openTemplateSelect(app, 50);
  await pointerClick(app, `${TEMPLATE_OPTIONS} .el-pager li:last-child`);
  await waitFor(app, `return [...document.querySelectorAll('${TEMPLATE_OPTIONS} .dist-template-name')].at(-1)?.textContent === '模板2999'`, [], {
    what: 'the last page of templates',
  });
  // Scrolled to, as the wheel does, then chosen.
  await app.session.executeSync(`document.querySelector('${TEMPLATE_OPTIONS} .el-select-dropdown__item:last-child').scrollIntoView({ block: 'nearest' })`);
  await pointerClick(app, `${TEMPLATE_OPTIONS} .el-select-dropdown__item:last-child`);
  await waitForMessage(app, '已加载模板"模板2999"');
  await waitFor(app, `return document.querySelector('${TOOL} .dist-pool-entry-count input')?.value === '3'`);
  const elements = await app.session.executeSync("return document.getElementsByTagName('*').length");
  assert.ok(elements < 20_000, `${elements} elements on the page`);
  await click(app, '.dist-template-save-open');
  await typeText(app, '.dist-template-save-name', '新');
  await click(app, '.dist-template-save-confirm');
  await waitForMessage(app, '模板"新"保存成功');
  const saved = await waitForTemplates(app, (list) => list.length === 3001, '3,001 templates');
  assert.deepEqual(saved.slice(0, 3000), many);
  assert.deepEqual(saved[3000].zombiePool, [{ zombie: 'ZombieNormal', count: 3 }]);
  await closeDialog(app, TOOL);
});

test('the mobile layout clears a round, distributes and deletes a found spawn the same way', async () => {
  await app.session.command('POST', '/url', { url: 'app://localhost/index.html?mobile=1' });
  await waitForLayout(app);
  await openLevel(app, ROUND_LEVEL, { name: 'rounds-mobile.json' });
  await openPage(app, 'wave');
  // A template file that cannot be read is reported and never written over.
  const unreadable = writeTemplatesFile(app, '[{"name": ');
  await openTool(app, '.wave-distribution-open', TOOL);
  await waitForMessageStarting('加载模板失败: 解析模板文件失败: ');
  await addToPool(app, '普通僵尸', 2);
  await click(app, '.dist-template-save-open');
  await typeText(app, '.dist-template-save-name', '丙');
  await click(app, '.dist-template-save-confirm');
  await waitForMessageStarting('保存模板失败: 解析模板文件失败: ');
  assert.equal(readFileSync(unreadable, 'utf8'), '[{"name": ');
  // Round 2 emptied first; then the pool goes into round 1.
  await typeNumber(app, '.distribution-round', 2);
  await click(app, '.distribution-clear');
  await answerConfirm(app, '确定');
  await waitForMessage(app, '已清空第2轮的所有波次僵尸配置，共清空1个僵尸配置');
  await typeNumber(app, '.distribution-round', 1);
  await click(app, '.distribution-start');
  await waitForMessage(app, '成功散布了 2 个僵尸到第 1 轮中\n\n第1波: 1个僵尸(平均强度50)\n第2波: 1个僵尸(平均强度50)');
  await closeDialog(app, TOOL);
  await openTool(app, '.wave-find-open', FIND);
  await waitForCount(`${FIND} .find-result`, 2);
  await click(app, `${FIND} .find-result-delete`);
  await answerConfirm(app, '确定');
  await waitForMessage(app, '固定出怪已删除');
  await closeDialog(app, FIND);
  const saved = await saveAs(app, { name: 'mobile.json' });
  assert.deepEqual(spawnsOf(saved), [[], [normal()], [], []]);
});

test('the mobile pool shows its entries, and their count, override and remove buttons take the pointer', async () => {
  await openTool(app, '.wave-distribution-open', TOOL);
  await addToPool(app, '路障僵尸', 1);
  await waitForMessage(app, '僵尸已添加到散布池');
  const entries = await app.session.executeSync(`return document.querySelectorAll('${TOOL} .dist-pool-entry').length`);
  assert.ok(entries >= 2, `${entries} entries`);
  // Every entry lies within the list's visible box.
  const hidden = await app.session.executeSync(
    `const list = document.querySelector('${TOOL} .dist-pool-list').getBoundingClientRect();
     return [...document.querySelectorAll('${TOOL} .dist-pool-entry')]
       .map((entry) => entry.getBoundingClientRect())
       .filter((box) => box.top < list.top || box.bottom > list.bottom).length;`,
  );
  assert.equal(hidden, 0);
  const last = `${TOOL} .dist-pool-entry:nth-child(${entries})`;
  await pointerClick(app, `${last} .el-input-number__increase`);
  await waitFor(app, `return document.querySelector('${last} .dist-pool-entry-count input')?.value === '2'`, [], { what: 'the count raised to 2' });
  await pointerClick(app, `${last} .dist-pool-entry-override`);
  await waitForCount('.override-editor', 1);
  await click(app, '.override-editor .override-cancel');
  await waitGone('.override-editor');
  await pointerClick(app, `${last} .dist-pool-entry-remove`);
  await waitForMessage(app, '僵尸已从散布池移除');
  await waitForCount(`${TOOL} .dist-pool-entry`, entries - 1);
  await closeDialog(app, TOOL);
});
