// The wave page on levels with one long list: a random pool of 10,000 and of 100,000 zombies,
// and one wave of 100,000 fixed spawns. For each it prints the time from the menu click until
// the page is drawn with the list's first screen, the page's and the whole document's element
// count, the web process's memory, the time of the main interactions on the list, and the
// longest freeze in the seconds after an edit.
//   node bench/pages/waveLongLists.mjs [case ...]   # cases by number from 1; default all
import './testBuild.mjs';
import { longestStallAfter, median, row, webProcessMemory } from './pageBench.mjs';

const { launchApp } = await import('../../tests/e2e/harness/app.mjs');
const { openLevel } = await import('../../tests/e2e/harness/editor.mjs');
const { waitForLayout } = await import('../../tests/e2e/harness/page.mjs');
const { pickOption } = await import('../../tests/e2e/harness/widgets.mjs');

const ZOMBIES = ['ZombieNormal', 'ZombieCone', 'ZombiePail'];
const ROUNDS = 5;

const poolLevel = (count) => ({
  WaveManager: { FlagWaveInterval: 1, Wave: [{ Spawn: [], Dynamic: { Point: 200, ZombiePool: Array.from({ length: count }, (_, at) => ZOMBIES[at % 3]) } }] },
});
const spawnLevel = (count) => ({
  WaveManager: { FlagWaveInterval: 1, Wave: [{ Spawn: Array.from({ length: count }, (_, at) => ({ Zombie: ZOMBIES[at % 3], Num: 1 + (at % 4), Line: 1 + (at % 5) })) }] },
});

// Runs the action (a script body) and resolves once two frames have been drawn after it.
const TIMED = (action) => `
  const done = arguments[arguments.length - 1];
  const start = performance.now();
  ${action}
  requestAnimationFrame(() => requestAnimationFrame(() => done(performance.now() - start)));`;

const SHOW = (card) => `
  const done = arguments[arguments.length - 1];
  const entry = [...document.querySelectorAll('.page-menu .el-menu-item')].find((item) => item.textContent.trim() === '波次配置');
  const start = performance.now();
  entry.click();
  const wait = () => document.querySelector('[data-page="wave"] ${card}')
    ? requestAnimationFrame(() => requestAnimationFrame(() => done(performance.now() - start)))
    : requestAnimationFrame(wait);
  wait();`;

const ELEMENTS = `return [document.querySelectorAll('[data-page="wave"] *').length, document.querySelectorAll('*').length];`;

const CASES = [
  {
    name: 'random pool of 10,000',
    level: poolLevel(10_000),
    card: '.pool-card',
    prepare: (app) => pickOption(app, '.pool-zombie', '普通僵尸50'),
    actions: {
      'add a zombie (and show the last page)': `document.querySelector('.pool-add-button').disabled || document.querySelector('.pool-add-button').click();`,
      'remove the first shown entry': `document.querySelector('.pool-card .pool-remove').click();`,
      'next page of the pool': `document.querySelector('.pool-pager .btn-next:not([disabled])')?.click() ?? document.querySelector('.pool-pager .btn-prev').click();`,
    },
  },
  {
    name: 'random pool of 100,000',
    level: poolLevel(100_000),
    card: '.pool-card',
    prepare: (app) => pickOption(app, '.pool-zombie', '普通僵尸50'),
    actions: {
      'remove the first shown entry': `document.querySelector('.pool-card .pool-remove').click();`,
      'next page of the pool': `document.querySelector('.pool-pager .btn-next:not([disabled])')?.click() ?? document.querySelector('.pool-pager .btn-prev').click();`,
    },
  },
  {
    name: 'one wave of 100,000 fixed spawns',
    level: spawnLevel(100_000),
    card: '.spawn-card',
    prepare: (app) => pickOption(app, '.spawn-zombie', '普通僵尸'),
    actions: {
      'add a spawn on row 2 (and show the last page)': `document.querySelector('.row-header[data-row="2"]').click();`,
      'select a spawn': `document.querySelector('.spawn-card:not(.spawn-card--selected)').click();`,
      'remove the first shown spawn': `document.querySelector('.spawn-card .spawn-remove').click();`,
      'next page of the spawns': `document.querySelector('.spawn-pager .btn-next:not([disabled])')?.click() ?? document.querySelector('.spawn-pager .btn-prev').click();`,
    },
  },
];

async function measure({ name, level, card, prepare, actions }) {
  const app = await launchApp();
  try {
    await waitForLayout(app);
    await openLevel(app, level, { name: 'long.json' });
    const shown = await app.session.executeAsync(SHOW(card), []);
    const [pageElements, allElements] = await app.session.executeSync(ELEMENTS, []);
    console.log(`\n${name} (${(JSON.stringify(level).length / 1e3).toFixed(0)} KB)`);
    console.log(row('menu click → page with the list drawn', shown, 1000));
    console.log(`${'elements: page / whole document'.padEnd(44)} ${pageElements} / ${allElements}   budget < 20000`);
    console.log(`${'web process memory'.padEnd(44)} ${webProcessMemory(app).toFixed(0)} MB`);
    await prepare(app);
    for (const [what, action] of Object.entries(actions)) {
      const times = [];
      try {
        for (let round = 0; round < ROUNDS; round++) times.push(await app.session.executeAsync(TIMED(action), []));
        console.log(row(what, median(times), 100));
      } catch {
        console.log(`${what.padEnd(44)} not offered by this build`);
      }
    }
    // The first action is an edit: what follows it later, such as the recovery copy, counts too.
    const [firstWhat, firstAction] = Object.entries(actions)[0];
    console.log(row(`longest freeze within 3 s after: ${firstWhat}`, await longestStallAfter(app, firstAction), 100));
  } finally {
    await app.close();
  }
}

const chosen = process.argv.slice(2).map(Number);
for (const [at, each] of CASES.entries()) if (chosen.length === 0 || chosen.includes(at + 1)) await measure(each);
