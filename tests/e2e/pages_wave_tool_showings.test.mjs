// The distribution tool over one showing of the wave page, in both layouts: pressed at once on
// reaching the page, it draws its curve; a template saved while a long template list is still on
// its way joins that list in the file; and a later showing begins the tool anew (pool, random
// switch, round) and reads the template file again, so a file mended meanwhile is listed and kept.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchApp } from './harness/app.mjs';
import { openLevel, openPage } from './harness/editor.mjs';
import { KEY, pressKeys } from './harness/keyboard.mjs';
import { click, waitFor, waitForCount, waitForLayout, waitForMessage } from './harness/page.mjs';
import { addToPool, closeDialog, openTemplateSelect, openTool, templatesFile, TOOL, writeTemplatesFile } from './harness/waveTools.mjs';
import { typeNumber } from './harness/widgets.mjs';

let app;
before(async () => {
  app = await launchApp();
});
after(() => app?.close());

const LAYOUTS = [
  { name: 'desktop', address: 'app://localhost/index.html' },
  { name: 'mobile', address: 'app://localhost/index.html?mobile=1' },
];

const LEVEL = { WaveManager: { FlagWaveInterval: 2, Wave: [{ Spawn: [] }, { Spawn: [] }, { Spawn: [] }, { Spawn: [] }] } };

/** Loads the editor afresh in `layout`, opens `level` and shows the wave page. */
async function waveTool(layout, level = LEVEL) {
  await app.session.command('POST', '/url', { url: layout.address });
  await waitForLayout(app);
  await openLevel(app, level, { name: `${layout.name}-${Date.now()}.json` });
  await openPage(app, 'wave');
}

// The canvas holds as many pixels as its box times the pixel ratio, and shows the grey grid and
// the blue curve.
const CURVE_DRAWN = `
  const canvas = document.querySelector('${TOOL} .curve-canvas');
  if (!canvas) return false;
  const box = canvas.getBoundingClientRect();
  const ratio = window.devicePixelRatio || 1;
  if (box.width === 0 || canvas.width !== Math.round(box.width * ratio) || canvas.height !== Math.round(box.height * ratio)) return false;
  const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let grid = 0, curve = 0;
  for (let at = 0; at < pixels.length; at += 4) {
    const [red, green, blue, alpha] = pixels.slice(at, at + 4);
    if (alpha < 200) continue;
    if (red === 0x40 && green === 0x9e && blue === 0xff) curve += 1;
    else if (red === 0xe0 && green === 0xe0 && blue === 0xe0) grid += 1;
  }
  return grid > 0 && curve > 0;`;

for (const layout of LAYOUTS) {
  test(`${layout.name}: the tool pressed at once on reaching the wave page draws its curve`, async () => {
    await waveTool(layout);
    await click(app, '.wave-distribution-open');
    await waitForCount(app, TOOL, 1);
    await waitFor(app, CURVE_DRAWN, [], { what: 'the grid and the curve drawn at the canvas size' });
  });
}

const stored = (index) => ({
  id: String(1_700_000_000_000 + index),
  name: `模板${index}`,
  zombiePool: Array.from({ length: 4 }, (_, entry) => ({ zombie: ['ZombieNormal', 'ZombieCone'][entry % 2], count: entry + 1, override: { Health: 100 + entry } })),
  intensityCurve: [{ x: 0, y: 0.1 }, { x: 0.5, y: 0.5 }, { x: 1, y: 0.9 }],
  createdAt: 'c',
});

// The host's answer with the template file reaches the page only once the test lets it
// (`window.__letTemplatesArrive()`), as a long file on a busy machine arrives after the presses.
const HOLD_TEMPLATE_READ = `
  const bridge = window.hostBridge;
  const read = bridge.invokeForJsonPieces;
  const letArrive = new Promise((resolve) => (window.__letTemplatesArrive = resolve));
  bridge.invokeForJsonPieces = async (cmd, args) => {
    const answer = read.call(bridge, cmd, args);
    if (cmd === 'load_zombie_distribution_templates') await letArrive;
    return answer;
  };`;

for (const layout of LAYOUTS) {
  test(`${layout.name}: a template saved before a list of 8,000 templates has arrived joins them in the file`, async () => {
    const many = Array.from({ length: 8000 }, (_, index) => stored(index));
    writeTemplatesFile(app, many);
    await waveTool(layout);
    await app.session.executeSync(HOLD_TEMPLATE_READ);
    await openTool(app, '.wave-distribution-open', TOOL);
    await addToPool(app, '普通僵尸', 2);
    await click(app, '.dist-template-save-open');
    await click(app, '.dist-template-save-name input');
    await pressKeys(app, 'Fresh', KEY.enter);
    await app.session.executeSync('window.__letTemplatesArrive()');
    await waitForMessage(app, '模板"Fresh"保存成功');
    const saved = templatesFile(app);
    assert.equal(saved.length, 8001);
    assert.deepEqual(saved.slice(0, 8000), many);
    assert.deepEqual([saved[8000].name, saved[8000].zombiePool], ['Fresh', [{ zombie: 'ZombieNormal', count: 2 }]]);
    await closeDialog(app, TOOL);
  });
}

const isChecked = (selector) => `return document.querySelector('${TOOL} ${selector}')?.classList.contains('is-checked')`;
const inputValue = (selector) => `return document.querySelector('${TOOL} ${selector} input')?.value`;

for (const layout of LAYOUTS) {
  test(`${layout.name}: the wave page shown again begins the tool anew and reads the mended template file`, async () => {
    writeTemplatesFile(app, '[{"name": ');
    await waveTool(layout);
    await openTool(app, '.wave-distribution-open', TOOL);
    await waitFor(app, 'return (window.__shownMessages ?? []).some((m) => m.text.startsWith("加载模板失败: 解析模板文件失败: "))', [], {
      what: 'the template file reported unreadable',
    });
    await addToPool(app, '路障僵尸', 1);
    await waitForCount(app, `${TOOL} .dist-pool-entry`, 1);
    await click(app, `${TOOL} .distribution-random`);
    await waitFor(app, isChecked('.distribution-random'), [], { what: '随机因子 on' });
    assert.equal(await typeNumber(app, `${TOOL} .distribution-round`, 2), '2');
    await closeDialog(app, TOOL);

    // The file is mended; another level is opened and another page shown before the wave page.
    const mended = [stored(1)];
    writeTemplatesFile(app, mended);
    await openLevel(app, LEVEL, { name: `${layout.name}-other-${Date.now()}.json` });
    await openPage(app, 'basic');
    await openPage(app, 'wave');
    await openTool(app, '.wave-distribution-open', TOOL);
    await waitForCount(app, `${TOOL} .dist-pool-empty`, 1);
    assert.equal(await app.session.executeSync(isChecked('.distribution-random')), false);
    assert.equal(await app.session.executeSync(inputValue('.distribution-round')), '1');
    await openTemplateSelect(app, 1);

    await addToPool(app, '普通僵尸', 3);
    await click(app, '.dist-template-save-open');
    await click(app, '.dist-template-save-name input');
    await pressKeys(app, 'Again', KEY.enter);
    await waitForMessage(app, '模板"Again"保存成功');
    const saved = templatesFile(app);
    assert.deepEqual(saved.slice(0, 1), mended);
    assert.deepEqual(saved.slice(1).map(({ name, zombiePool }) => [name, zombiePool]), [['Again', [{ zombie: 'ZombieNormal', count: 3 }]]]);
    await closeDialog(app, TOOL);
  });
}
