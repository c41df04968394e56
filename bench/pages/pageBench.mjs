// Times every built editor page in the real program, on the large level of the document
// benchmark: from a click on the page's menu entry until the page is interactive, and from one
// edit of a field until the document holds it and the view has caught up.
//   VORLA_TESTKIT=build/vorla-level-builder-testkit node bench/pages/pageBench.mjs [waves] [rounds]
import { launchApp } from '../../tests/e2e/harness/app.mjs';
import { click, waitFor, waitForLayout, waitForText } from '../../tests/e2e/harness/page.mjs';
import { largeLevel } from '../document/largeLevel.mjs';

// One line per built page: its key, its menu title, and a field to edit (a text or number input
// inside `field`, set to `value`); a page without such a field times its switches only.
const PAGES = [
  { key: 'basic', title: '基础配置', field: '.level-name', value: '压力测试关卡二' },
  { key: 'special', title: '专用配置', field: '.level-key', value: 'bench' },
  { key: 'packet', title: '选卡配置', field: '.conveyor-interval', value: '5' },
  { key: 'prespawn', title: '场景配置' },
  { key: 'wave', title: '波次配置', field: '.pool-point-input', value: '300' },
];
// A menu entry without a page: each switch starts from it.
const NEUTRAL = { key: 'json', title: 'JSON预览' };
const BUDGET_SWITCH_MS = 100;
const BUDGET_EDIT_MS = 16;

const WAVES = Number(process.argv[2] ?? 4000);
const ROUNDS = Number(process.argv[3] ?? 9);

// Clicks the menu entry and resolves once the page is in the document and two frames have been
// drawn (layout and paint done): the page answers input from then on.
const SWITCH_SCRIPT = `
  const [key, title, done] = arguments;
  const entry = [...document.querySelectorAll('.page-menu .el-menu-item')].find((item) => item.textContent.trim() === title);
  const start = performance.now();
  entry.click();
  const ready = () => document.querySelector('[data-page="' + key + '"] .section-card, [data-page="' + key + '"]');
  const wait = () => ready()
    ? requestAnimationFrame(() => requestAnimationFrame(() => done(performance.now() - start)))
    : requestAnimationFrame(wait);
  wait();`;

// Types one value into the field; the document holds it when the input event returns (v-model
// writes synchronously). The view has caught up once the render flush that follows has run.
const EDIT_SCRIPT = `
  const [selector, value, done] = arguments;
  const input = document.querySelector(selector + ' input, ' + selector + ' textarea');
  const start = performance.now();
  input.value = value;
  input.dispatchEvent(new Event('input', { bubbles: true }));
  const inDocument = performance.now() - start;
  const channel = new MessageChannel();
  channel.port1.onmessage = () => done([inDocument, performance.now() - start]);
  channel.port2.postMessage(null);`;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function showPage(app, page) {
  return app.session.executeAsync(SWITCH_SCRIPT, [page.key, page.title]);
}

async function measurePage(app, page) {
  const switches = [];
  const edits = [];
  const flushed = [];
  for (let round = 0; round < ROUNDS; round++) {
    await click(app, '.page-menu .el-menu-item', NEUTRAL.title);
    await waitFor(app, `return !document.querySelector('[data-page="${page.key}"]')`);
    switches.push(await showPage(app, page));
    if (!page.field) continue;
    const [inDocument, caughtUp] = await app.session.executeAsync(EDIT_SCRIPT, [page.field, `${page.value}${round}`]);
    edits.push(inDocument);
    flushed.push(caughtUp);
  }
  return { first: switches[0], switched: median(switches.slice(1)), edited: median(edits), caughtUp: median(flushed) };
}

function row(what, ms, budget) {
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
    for (const page of PAGES) {
      const { first, switched, edited, caughtUp } = await measurePage(app, page);
      console.log(row(`${page.key}: menu click → interactive (first)`, first, BUDGET_SWITCH_MS));
      console.log(row(`${page.key}: menu click → interactive`, switched, BUDGET_SWITCH_MS));
      if (!page.field) continue;
      console.log(row(`${page.key}: one edit → document`, edited, BUDGET_EDIT_MS));
      console.log(row(`${page.key}: one edit → document and view`, caughtUp, BUDGET_EDIT_MS));
    }
  } finally {
    await app.close();
  }
}

await main();
