// The scene page in the real program on levels whose lawn lists are long: pre-placed cards,
// vases and look-star cells spread over the 45 cells of a 9 × 5 lawn. For each size it prints
// the time from a menu click until the page is interactive, the first showing of the vase and
// look-star tabs, the page's element count, the web process's memory, the time of placing
// and removing a card, and the longest freeze in the seconds after a placing. Figures stand
// beside the long-list budget.
//   node bench/pages/sceneLongLists.mjs [sizes…]   # defaults: 5000 10000 100000
import './testBuild.mjs';
import { longestStallAfter, median, row, showPage, webProcessMemory } from './pageBench.mjs';

const { launchApp } = await import('../../tests/e2e/harness/app.mjs');
const { openLevel, openPage } = await import('../../tests/e2e/harness/editor.mjs');
const { waitFor, waitForLayout } = await import('../../tests/e2e/harness/page.mjs');
const { pickOption } = await import('../../tests/e2e/harness/widgets.mjs');

const SIZES = process.argv.length > 2 ? process.argv.slice(2).map(Number) : [5000, 10000, 100000];
const BUDGET_SHOW_MS = 1000;
const BUDGET_ACTION_MS = 100;
const ELEMENT_LIMIT = 20000;
const TIMED_ACTIONS = 5;

const SCENE = {
  key: 'prespawn',
  title: '场景配置',
  ready: `document.querySelectorAll('[data-page="prespawn"] .scene-cell').length > 0`,
};

/** A level whose three lawn lists hold `count` entries each, spread over the 9 × 5 lawn. */
function sceneLevel(count) {
  const at = (i) => [(i % 9) + 1, Math.floor(i / 9) % 5 + 1];
  return {
    Map: 'Frontlawn',
    FinishMethod: 'Vase',
    PreSpawn: { Packet: Array.from({ length: count }, (_, i) => ({ GridPos: at(i), Name: i % 2 ? 'Sunbloom' : 'Tombstone' })) },
    VaseManager: {
      Vase: Array.from({ length: count }, (_, i) => ({ GridPos: at(i), Type: 'Zombie', ...(i % 3 ? { PacketName: 'ZombieNormal' } : {}) })),
      Shuffle: false,
      VaseFill: [],
    },
    LookStarManager: { Open: true, Check: Array.from({ length: count }, (_, i) => ({ GridPos: at(i), PacketName: 'Sunbloom' })) },
  };
}

// Runs the action (a script body) and resolves once two frames have been drawn after it.
const TIMED = (action) => `
  const done = arguments[arguments.length - 1];
  const start = performance.now();
  ${action}
  requestAnimationFrame(() => requestAnimationFrame(() => done(performance.now() - start)));`;

// Clicks a tab and resolves once its lawn is drawn and two frames have followed.
const TAB = `
  const [label, pane, done] = arguments;
  const tab = [...document.querySelectorAll('.scene-tabs .el-tabs__item')].find((item) => item.textContent.trim() === label);
  const start = performance.now();
  tab.click();
  const ready = () => document.querySelector(pane + ' .scene-cell')?.offsetParent;
  const wait = () => ready()
    ? requestAnimationFrame(() => requestAnimationFrame(() => done(performance.now() - start)))
    : requestAnimationFrame(wait);
  wait();`;

const elementCount = (app) => app.session.executeSync("return document.getElementsByTagName('*').length");

async function timedTimes(app, action) {
  const times = [];
  for (let i = 0; i < TIMED_ACTIONS; i++) times.push(await app.session.executeAsync(TIMED(action)));
  return median(times);
}

async function measure(app, count, { changed }) {
  await openPage(app, 'basic');
  // The cards placed and removed before left the document changed: its save prompt is declined.
  if (changed) app.answerDialogs('DontSave');
  await openLevel(app, sceneLevel(count), { name: `scene-${count}.json` });
  const shown = await showPage(app, SCENE);
  const lines = [row(`${count}: menu click → scene page interactive`, shown, BUDGET_SHOW_MS)];
  lines.push(`${count}: elements on the page ${await elementCount(app)} (limit ${ELEMENT_LIMIT}), web process ${webProcessMemory(app).toFixed(0)} MB`);

  await pickOption(app, '.prespawn-card', '向日花');
  const cell = `document.querySelector('[data-page="prespawn"] [data-cell="5,3"]')`;
  lines.push(row(`${count}: place a card (cell click)`, await timedTimes(app, `${cell}.click();`), BUDGET_ACTION_MS));
  lines.push(row(`${count}: remove a card (card click)`, await timedTimes(app, `${cell}.querySelector('.scene-item').click();`), BUDGET_ACTION_MS));
  lines.push(row(`${count}: longest freeze within 3 s after a placing`, await longestStallAfter(app, `${cell}.click();`), BUDGET_ACTION_MS));

  for (const [label, pane] of [
    ['砸罐子编辑', '#pane-vase'],
    ['观星编辑', '#pane-lookstar'],
  ]) {
    lines.push(row(`${count}: first showing of the tab ${label}`, await app.session.executeAsync(TAB, [label, pane]), BUDGET_ACTION_MS));
  }
  lines.push(`${count}: elements with all tabs shown ${await elementCount(app)}, web process ${webProcessMemory(app).toFixed(0)} MB`);
  lines.push(row(`${count}: back to the tab 预放置编辑`, await app.session.executeAsync(TAB, ['预放置编辑', '#pane-prespawn']), BUDGET_ACTION_MS));
  return lines;
}

async function main() {
  const app = await launchApp();
  try {
    await waitForLayout(app);
    // The page's code is loaded once before the figures, as after any first visit.
    await openPage(app, 'prespawn');
    // Each size in a fresh document: the level is opened from the basic page, which holds no lawn.
    for (const [index, count] of SIZES.entries()) {
      for (const line of await measure(app, count, { changed: index > 0 })) console.log(line);
    }
  } finally {
    await app.close();
  }
}

await main();
