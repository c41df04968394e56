// Times the wave page in the real program on a level of many waves, each with 20 fixed spawns
// and a random pool: the switch to the page, moving to another wave (a strip click, "下一行"),
// adding a spawn and editing one field until the document holds it, and the strip expanded
// over every wave. Each figure is printed beside its budget.
//   node bench/pages/waveBench.mjs [waves] [rounds]
import './testBuild.mjs';

const { launchApp } = await import('../../tests/e2e/harness/app.mjs');
const { openLevel } = await import('../../tests/e2e/harness/editor.mjs');
const { click, waitFor, waitForLayout } = await import('../../tests/e2e/harness/page.mjs');
const { pickOption } = await import('../../tests/e2e/harness/widgets.mjs');
const { largeLevel } = await import('../document/largeLevel.mjs');

const WAVES = Number(process.argv[2] ?? 2000);
const ROUNDS = Number(process.argv[3] ?? 9);
// A light page each switch starts from.
const NEUTRAL = '基础配置';

/** The document benchmark's level with 20 fixed spawns and a random pool in every wave. */
function waveLevel(waves) {
  const level = largeLevel(waves);
  level.WaveManager.Wave.forEach((wave, w) => {
    wave.Spawn = Array.from({ length: 20 }, (_, s) => ({ ...wave.Spawn[s % wave.Spawn.length], Line: (s % 5) + 1 }));
    wave.Dynamic = { Point: 100 + w, ZombiePool: ['ZombieNormal', 'ZombieCone', 'ZombiePail'] };
  });
  return level;
}

// Runs the action and resolves once two frames have been drawn after it: the page answers
// input from then on. `action` is the body of a function run in the page.
const TIMED = (action) => `
  const done = arguments[arguments.length - 1];
  const start = performance.now();
  ${action}
  requestAnimationFrame(() => requestAnimationFrame(() => done(performance.now() - start)));`;

// Runs the action; the document holds its change when the handler returns (the handlers write
// synchronously), the view once the render flush that follows has run.
const TIMED_EDIT = (action) => `
  const done = arguments[arguments.length - 1];
  const start = performance.now();
  ${action}
  const inDocument = performance.now() - start;
  const channel = new MessageChannel();
  channel.port1.onmessage = () => done([inDocument, performance.now() - start]);
  channel.port2.postMessage(null);`;

const SWITCH = `
  const entry = [...document.querySelectorAll('.page-menu .el-menu-item')].find((item) => item.textContent.trim() === '波次配置');
  const done = arguments[arguments.length - 1];
  const start = performance.now();
  entry.click();
  const wait = () => document.querySelector('[data-page="wave"] .spawn-card')
    ? requestAnimationFrame(() => requestAnimationFrame(() => done(performance.now() - start)))
    : requestAnimationFrame(wait);
  wait();`;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function row(what, ms, budget) {
  const verdict = ms <= budget ? 'within' : 'OVER';
  return `${what.padEnd(44)} ${ms.toFixed(1).padStart(7)} ms   budget ${String(budget).padStart(3)} ms   ${verdict}`;
}

async function repeat(app, script, prepare = async () => {}) {
  const times = [];
  for (let round = 0; round < ROUNDS; round++) {
    await prepare(round);
    times.push(await app.session.executeAsync(script, []));
  }
  return times;
}

async function main() {
  const level = waveLevel(WAVES);
  const app = await launchApp();
  try {
    await waitForLayout(app);
    await openLevel(app, level, { name: 'waves.json' });
    console.log(`level: ${WAVES} waves of 20 fixed spawns and a pool; median of ${ROUNDS - 1} warm rounds`);

    const switches = await repeat(app, SWITCH, async () => {
      await click(app, '.page-menu .el-menu-item', NEUTRAL);
      await waitFor(app, "return !document.querySelector('[data-page=\"wave\"]')");
    });
    console.log(row('switch to the page (first)', switches[0], 100));
    console.log(row('switch to the page', median(switches.slice(1)), 100));

    const strip = await repeat(app, TIMED("document.querySelector(`.wave-number[data-wave='${2 + (performance.now() % 2 | 0)}']`).click();"));
    console.log(row('strip click → another wave', median(strip.slice(1)), 50));
    const down = await repeat(app, TIMED("document.querySelector('.wave-next-row').click();"));
    console.log(row('"下一行" → another wave', median(down.slice(1)), 50));

    await pickOption(app, '.spawn-zombie', '普通僵尸');
    const adds = await repeat(app, TIMED_EDIT("document.querySelector('.row-header[data-row=\"2\"]').click();"));
    console.log(row('add a spawn → document', median(adds.slice(1).map(([inDocument]) => inDocument)), 16));
    console.log(row('add a spawn → document and view', median(adds.slice(1).map(([, caughtUp]) => caughtUp)), 16));
    const edits = await repeat(
      app,
      TIMED_EDIT(`const input = document.querySelector('.pool-point-input input');
        input.value = String(300 + Math.round(performance.now()) % 100);
        input.dispatchEvent(new Event('input', { bubbles: true }));`),
    );
    console.log(row('one field edit → document', median(edits.slice(1).map(([inDocument]) => inDocument)), 16));
    console.log(row('one field edit → document and view', median(edits.slice(1).map(([, caughtUp]) => caughtUp)), 16));

    const expand = await app.session.executeAsync(
      TIMED("document.querySelector('.wave-number--current').dispatchEvent(new MouseEvent('dblclick', { bubbles: true }));"),
      [],
    );
    console.log(row(`expand the strip over ${WAVES} waves`, expand, 100));
    const expandedClicks = await repeat(
      app,
      TIMED(`const shown = document.querySelectorAll('.wave-numbers--expanded .wave-number:not(.wave-number--current)');
        shown[Math.floor(performance.now()) % shown.length].click();`),
    );
    console.log(row('expanded strip click → another wave', median(expandedClicks.slice(1)), 50));
  } finally {
    await app.close();
  }
}

await main().catch((error) => { console.error(error); process.exitCode = 1; });
