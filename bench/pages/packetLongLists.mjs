// Times the seed bank page in the real program on levels whose lists are long: a conveyor
// weight pool, a probability pool, a priority list and a preset deck of `entries` each. For
// every level it prints the time from the menu click until the page is interactive, the
// document's element count, the web process's memory, the time of the list's interactions
// (until two frames are drawn after them) and the longest freeze in the seconds after an edit,
// each beside its budget.
//   node bench/pages/packetLongLists.mjs [entries] [list…]   # default 10000, every list (weight, probability, priority, deck)
import './testBuild.mjs';
import { longestStallAfter, row, showPage, webProcessMemory } from './pageBench.mjs';

const { launchApp } = await import('../../tests/e2e/harness/app.mjs');
const { openLevel } = await import('../../tests/e2e/harness/editor.mjs');
const { waitForLayout } = await import('../../tests/e2e/harness/page.mjs');

const ENTRIES = Number(process.argv[2] ?? 10000);
const CHOSEN = process.argv.slice(3);
const BUDGET_SHOW_MS = 1000;
const BUDGET_INTERACTION_MS = 100;
const BUDGET_ELEMENTS = 20000;
const CARDS = ['Sunbloom', 'TwinSunbloom', 'PelletShooter', 'SunCap', 'FrostPellet'];
const card = (at) => CARDS[at % CARDS.length];
const many = (make) => Array.from({ length: ENTRIES }, (_, at) => make(at));

// Script expressions: whether an element of `selector` is on screen, or none is.
const shown = (selector) => `[...document.querySelectorAll(${JSON.stringify(selector)})].some((e) => e.getClientRects().length > 0)`;
const gone = (selector) => `!(${shown(selector)})`;

// Each level, the selector of its list's rows, and the interactions timed on it (bodies of a
// function run in the page; `until`, a script expression, says when it is done; `close`, when
// given, is run after each and not timed).
const LEVELS = [
  {
    key: 'weight',
    what: 'conveyor weight pool',
    level: { PacketBank: { Method: 'Conveyor', ConveyorPreset: { Packet: many((at) => ({ Name: card(at), Weight: (at % 50) + 1, MaxNum: 9, MaxMagnification: 0.1 })) } } },
    rows: '.weight-table tbody tr',
    interactions: [
      { name: '"复制" on a row', action: `document.querySelector('.weight-copy').click();` },
      { name: '"删除" on a row', action: `document.querySelector('.weight-remove').click();` },
      { name: 'next page', action: `document.querySelector('.preset-packet .list-pager .btn-next').click();` },
      {
        name: '"编辑" on a row (dialog shown)',
        action: `document.querySelector('.weight-edit').click();`,
        until: shown('.weight-card-cancel'),
        close: { action: `document.querySelector('.weight-card-cancel').click();`, until: gone('.weight-card-cancel') },
      },
    ],
  },
  {
    key: 'probability',
    what: 'probability pool',
    level: { PacketBank: { Method: 'Rain', RainPreset: { Packet: many((at) => ({ Name: `${card(at)}${at}`, Probability: at % 3 === 0 ? -1 : at % 3 === 1 ? `${card(at - 1)}${at - 1}` : 0 })) } } },
    rows: '.chart-row',
    interactions: [
      // An inheriting entry: none inherits from it in turn, so it may go.
      { name: '"X" on a row', action: `document.querySelector('.chart-inherits').closest('.chart-row').querySelector('.chart-remove').click();` },
      { name: 'next page', action: `document.querySelector('.preset-packet .list-pager .btn-next').click();` },
      {
        name: 'a click on a row (dialog shown)',
        action: `document.querySelector('.chart-row').click();`,
        until: shown('.probability-cancel'),
        close: { action: `document.querySelector('.probability-cancel').click();`, until: gone('.probability-cancel') },
      },
    ],
  },
  {
    key: 'priority',
    what: 'conveyor priority list',
    level: { PacketBank: { Method: 'Conveyor', ConveyorPreset: { PacketPrioritySpawnList: many(card) } } },
    rows: '.conveyor-priority .card-cell',
    interactions: [
      { name: '"×" on a card', action: `document.querySelector('.conveyor-priority .card-remove').click();` },
      { name: 'next page', action: `document.querySelector('.conveyor-priority .list-pager .btn-next').click();` },
    ],
  },
  {
    key: 'deck',
    what: 'preset deck',
    level: { PacketBank: { Method: 'Preset', Value: many(card) } },
    rows: '.seed-bank .card-cell',
    interactions: [
      { name: '"×" on a card', action: `document.querySelector('.seed-bank .card-remove').click();` },
      { name: 'next page', action: `document.querySelector('.seed-bank .list-pager .btn-next').click();` },
    ],
  },
];
const RUNS = 5;

const BASIC = { key: 'basic', title: '基础配置' };

// Runs the action and answers the milliseconds until `until` (a script expression) holds and two
// frames have been drawn after it.
const TIMED = (action, until = 'true') => `
  const done = arguments[arguments.length - 1];
  const start = performance.now();
  ${action}
  const wait = () => (${until})
    ? requestAnimationFrame(() => requestAnimationFrame(() => done(performance.now() - start)))
    : requestAnimationFrame(wait);
  wait();`;

const elementCount = (app) => app.session.executeSync(`return document.querySelectorAll('*').length`);

function count(what, value, budget) {
  return `${what.padEnd(44)} ${String(value).padStart(7)}      budget ${budget}   ${value <= budget ? 'within' : 'OVER'}`;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Runs an interaction RUNS times (its `close` after each, untimed) and answers the median.
async function timeInteraction(app, { action, until, close }) {
  const times = [];
  for (let run = 0; run < RUNS; run++) {
    times.push(await app.session.executeAsync(TIMED(action, until)));
    if (close) await app.session.executeAsync(TIMED(close.action, close.until));
  }
  return median(times);
}

// An interaction the build cannot do (an earlier build without a pager, say) prints no figure.
async function timeIfPossible(app, interaction) {
  try {
    return await timeInteraction(app, interaction);
  } catch (error) {
    return error;
  }
}

// Each level in a program of its own: the memory figure is that level's, and a slow earlier
// build's leftovers do not weigh on the next.
async function measure({ what, level, rows, interactions }) {
  const app = await launchApp();
  try {
    await waitForLayout(app);
    const packet = { key: 'packet', title: '选卡配置', ready: `document.querySelector(${JSON.stringify(rows)})` };
    await openLevel(app, level, { name: 'long.json' });
    const first = await showPage(app, packet);
    await showPage(app, BASIC);
    const again = await showPage(app, packet);
    console.log(`${what}, ${ENTRIES} entries:`);
    console.log(row('  menu click → interactive (first)', first, BUDGET_SHOW_MS));
    console.log(row('  menu click → interactive (again)', again, BUDGET_SHOW_MS));
    console.log(count('  elements in the document', await elementCount(app), BUDGET_ELEMENTS));
    console.log(`  web process memory                           ${webProcessMemory(app).toFixed(0)} MB`);
    for (const interaction of interactions) {
      const ms = await timeIfPossible(app, interaction);
      const label = `  ${interaction.name} (median of ${RUNS})`;
      console.log(typeof ms === 'number' ? row(label, ms, BUDGET_INTERACTION_MS) : `${label.padEnd(44)}     n/a   (${String(ms.message ?? ms).slice(0, 80)})`);
    }
    // The first interaction is an edit: what follows it later, such as the recovery copy, counts too.
    const stall = await longestStallAfter(app, interactions[0].action);
    console.log(row(`  longest freeze within 3 s after ${interactions[0].name}`, stall, BUDGET_INTERACTION_MS));
  } finally {
    await app.close();
  }
}

for (const level of LEVELS) if (CHOSEN.length === 0 || CHOSEN.includes(level.key)) await measure(level);
