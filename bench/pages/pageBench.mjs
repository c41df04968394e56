// Times every built editor page in the real program, on the large level of the document
// benchmark: from a click on the page's menu entry until the page is interactive, and from one
// edit of a field until the document holds it and the view has caught up.
//   node bench/pages/pageBench.mjs [waves] [rounds] [switches]
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import './testBuild.mjs';

const { descendantsOf, launchApp } = await import('../../tests/e2e/harness/app.mjs');
const { click, waitForLayout, waitForText } = await import('../../tests/e2e/harness/page.mjs');
const { largeLevel } = await import('../document/largeLevel.mjs');

// One line per built page, in menu order: its key, its menu title, a field to edit (a text or
// number input inside `field`, set to `value`) where the large level gives the page one, and
// what else must hold before the page counts as shown (`ready`, a script expression).
const PAGES = [
  { key: 'basic', title: '基础配置', field: '.level-name', value: '压力测试关卡二' },
  { key: 'special', title: '专用配置', field: '.level-key', value: 'bench' },
  { key: 'npc', title: '对话配置', field: '.talk-text', value: '你好呀' },
  { key: 'tutorial', title: '提示配置' },
  { key: 'packet', title: '选卡配置', field: '.conveyor-interval', value: '5' },
  { key: 'prespawn', title: '场景配置' },
  { key: 'wave', title: '波次配置', field: '.pool-point-input', value: '300' },
  { key: 'event', title: '事件配置' },
  { key: 'json', title: 'JSON预览', ready: `document.querySelector('.json-preview').textContent.length > 2` },
];
const BUDGET_SWITCH_MS = 100;
const BUDGET_EDIT_MS = 16;

const WAVES = Number(process.argv[2] ?? 2000);
const ROUNDS = Number(process.argv[3] ?? 9);
const SWITCHES = Number(process.argv[4] ?? 500);

// Clicks the menu entry and resolves once the page is in the document and two frames have been
// drawn (layout and paint done): the page answers input from then on.
const SWITCH_SCRIPT = `
  const [key, title, condition, done] = arguments;
  const entry = [...document.querySelectorAll('.page-menu .el-menu-item')].find((item) => item.textContent.trim() === title);
  const start = performance.now();
  entry.click();
  const ready = () => document.querySelector('[data-page="' + key + '"]')?.offsetParent && eval(condition);
  const wait = () => ready()
    ? requestAnimationFrame(() => requestAnimationFrame(() => done(performance.now() - start)))
    : requestAnimationFrame(wait);
  wait();`;

// Types one value into the field; the document holds it when the input event returns (v-model
// writes synchronously). The view has caught up once the render flush that follows has run.
const EDIT_SCRIPT = `
  const [key, selector, value, done] = arguments;
  const field = '[data-page="' + key + '"] ' + selector;
  const input = document.querySelector(field + ' input, ' + field + ' textarea');
  const start = performance.now();
  input.value = value;
  input.dispatchEvent(new Event('input', { bubbles: true }));
  const inDocument = performance.now() - start;
  const channel = new MessageChannel();
  channel.port1.onmessage = () => done([inDocument, performance.now() - start]);
  channel.port2.postMessage(null);`;

export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/** Shows a page through its menu entry; answers the milliseconds until it is interactive. */
export async function showPage(app, page) {
  return app.session.executeAsync(SWITCH_SCRIPT, [page.key, page.title, page.ready ?? 'true']);
}

async function edit(app, page, round) {
  return app.session.executeAsync(EDIT_SCRIPT, [page.key, page.field, `${page.value}${round}`]);
}

// Each round shows every page once, each coming from the one before it; the first round starts
// from the page after the start page, so that every page but the start page has its first visit
// there (the start page was first drawn at start-up).
async function measurePages(app) {
  const order = [...PAGES.slice(1), PAGES[0]];
  const figures = new Map(PAGES.map((page) => [page.key, { switches: [], edits: [], flushed: [] }]));
  for (let round = 0; round < ROUNDS; round++) {
    for (const page of order) {
      const { switches, edits, flushed } = figures.get(page.key);
      switches.push(await showPage(app, page));
      if (!page.field) continue;
      const [inDocument, caughtUp] = await edit(app, page, round);
      edits.push(inDocument);
      flushed.push(caughtUp);
    }
  }
  return figures;
}

/** Resident memory of the program's web processes, in MB (the page runs in one of them). */
export function webProcessMemory(app) {
  let kilobytes = 0;
  for (const pid of descendantsOf(app.driver.pid)) {
    try {
      if (!readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('WebKitWebProcess')) continue;
      kilobytes += Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))?.[1] ?? 0);
    } catch {
      // gone meanwhile
    }
  }
  return kilobytes / 1024;
}

// Memory along many switches, from what it was after every page had been shown: pages kept
// alive must not make it grow with the number of switches.
async function measureMemory(app) {
  const figures = [`${webProcessMemory(app).toFixed(0)} MB`];
  for (let count = 1; count <= SWITCHES; count++) {
    await showPage(app, PAGES[count % PAGES.length]);
    if (count % Math.ceil(SWITCHES / 4) === 0 || count === SWITCHES) figures.push(`${webProcessMemory(app).toFixed(0)} MB after ${count}`);
  }
  console.log(`web process memory over ${SWITCHES} more switches: ${figures.join(', ')}`);
}

// Runs the action (a script body), then answers the longest time the page's main thread did not
// come back to a short timer over the next `ms` milliseconds: the drawing of the action itself,
// and work that follows an edit later, such as the recovery copy taken two seconds after it,
// freeze the window for that long.
const STALL_SCRIPT = `
  const [action, ms, done] = arguments;
  new Function(action)();
  const tick = 5;
  const start = performance.now();
  let last = start;
  let longest = 0;
  const next = () => {
    const now = performance.now();
    longest = Math.max(longest, now - last - tick);
    last = now;
    if (now - start < ms) setTimeout(next, tick);
    else done(longest);
  };
  setTimeout(next, tick);`;

/** The longest freeze of the window within `ms` after the action (a script body) ran. */
export async function longestStallAfter(app, action, ms = 3000) {
  return app.session.executeAsync(STALL_SCRIPT, [action, ms]);
}

export function row(what, ms, budget) {
  const verdict = ms <= budget ? 'within' : 'OVER';
  return `${what.padEnd(44)} ${ms.toFixed(1).padStart(7)} ms   budget ${String(budget).padStart(3)} ms   ${verdict}`;
}

async function main() {
  const text = JSON.stringify(largeLevel(WAVES));
  const app = await launchApp({ files: { 'home/Documents/large.json': text } });
  try {
    await waitForLayout(app);
    app.answerDialogs(app.path('home/Documents/large.json'));
    await click(app, '.open-button .el-button-group > .el-button:first-child');
    await waitForText(app, '.file-title', 'large.json');
    console.log(`level: ${WAVES} waves, ${(Buffer.byteLength(text) / 1e6).toFixed(1)} MB; median of ${ROUNDS - 1} warm rounds`);
    const figures = await measurePages(app);
    for (const page of PAGES) {
      const { switches, edits, flushed } = figures.get(page.key);
      console.log(row(`${page.key}: menu click → interactive (first)`, switches[0], BUDGET_SWITCH_MS));
      console.log(row(`${page.key}: menu click → interactive`, median(switches.slice(1)), BUDGET_SWITCH_MS));
      if (!page.field) continue;
      console.log(row(`${page.key}: one edit → document`, median(edits), BUDGET_EDIT_MS));
      console.log(row(`${page.key}: one edit → document and view`, median(flushed), BUDGET_EDIT_MS));
    }
    if (SWITCHES > 0) await measureMemory(app);
  } finally {
    await app.close();
  }
}

// Other benchmarks import the helpers above; only a run of this file measures every page.
if (process.argv[1] === fileURLToPath(import.meta.url)) await main();
