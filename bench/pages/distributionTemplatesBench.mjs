// Times the wave page's distribution tool over a long file of distribution templates (3,000
// templates, about 17 MB, by default) in the real program, each from the press the page receives:
// opening the tool until its templates have arrived, opening the template select until its first entries are drawn, loading one
// template, and saving one more until the file holds it, beside the host writing the same list
// once from plain data. Each prints the longest time the page did not draw a frame (the window
// froze), the page's element count and the web process memory.
// The file is written compact, or with `pretty` indented as the host writes it (over twice the size).
//   node bench/pages/distributionTemplatesBench.mjs [templates] [entries per pool] [pretty]
import { readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { webProcessMemory } from './pageBench.mjs';

const { launchApp } = await import('../../tests/e2e/harness/app.mjs');
const { openLevel, openPage } = await import('../../tests/e2e/harness/editor.mjs');
const { click, waitFor, waitForLayout, waitForMessage } = await import('../../tests/e2e/harness/page.mjs');
const { pickOption, typeNumber, typeText } = await import('../../tests/e2e/harness/widgets.mjs');

const TEMPLATES = Number(process.argv[2] ?? 3000);
const ENTRIES = Number(process.argv[3] ?? 40);
const PRETTY = process.argv[4] === 'pretty';
const DATA_DIR = 'home/.local/share/com.lumet.vorla-level-builder';
const FILE = `${DATA_DIR}/templates/zombie_distribution_templates.json`;
const BUDGET_FIRST_SCREEN_MS = 1000;
const BUDGET_FREEZE_MS = 100;

function template(index) {
  return {
    id: String(1_700_000_000_000 + index),
    name: `模板${index}`,
    zombiePool: Array.from({ length: ENTRIES }, (_, e) => ({
      zombie: ['ZombieNormal', 'ZombieCone', 'ZombiePail'][e % 3],
      count: (e % 20) + 1,
      override: { Health: 100 + e, Speed: 1.5, PropertyChange: [{ Name: `P${e}`, Value: e }] },
    })),
    intensityCurve: [{ x: 0, y: 0.1 }, { x: 0.3, y: 0.4 }, { x: 0.6, y: 0.5 }, { x: 1, y: 0.9 }],
    createdAt: '2026/12/17 10:00:00',
  };
}

// Watches the frames the page draws from now on: `window.__frames.longest()` answers the
// longest gap between two of them since the last `reset()`.
const WATCH_FRAMES = `
  const frames = { last: performance.now(), gap: 0 };
  frames.reset = () => { frames.last = performance.now(); frames.gap = 0; };
  frames.longest = () => Math.max(frames.gap, performance.now() - frames.last);
  const tick = (now) => { frames.gap = Math.max(frames.gap, now - frames.last); frames.last = now; requestAnimationFrame(tick); };
  requestAnimationFrame(tick);
  window.__frames = frames;`;

// Adds up the time spent in host calls (`window.__hostMs`), to tell the page's own part of an
// operation from the host's.
const TIME_HOST_CALLS = `
  const bridge = window.hostBridge;
  window.__hostMs = 0;
  for (const name of ['invoke', 'invokeForJsonPieces']) {
    const call = bridge[name];
    if (typeof call !== 'function') continue;
    bridge[name] = async (cmd, args) => {
      const start = performance.now();
      try { return await call.call(bridge, cmd, args); } finally { window.__hostMs += performance.now() - start; }
    };
  }`;

const hostPart = async (app, [ms]) => {
  const host = await app.session.executeSync('return window.__hostMs');
  return `  of which host calls ${host.toFixed(0)} ms, the page's own part ${(ms - host).toFixed(0)} ms`;
};

// From the press the page receives (WebDriver's own round trips before it are no part of what a
// designer waits for) until the first frame in which `ready` holds, checked by the page itself.
const watchReady = (ready) => `
  const check = () => { ${ready} };
  const watch = window.__ready = { pressed: undefined, at: undefined };
  document.addEventListener('pointerdown', () => { watch.pressed ??= performance.now(); }, { capture: true, once: true });
  const poll = () => { if (watch.pressed !== undefined && check()) watch.at = performance.now(); else requestAnimationFrame(poll); };
  requestAnimationFrame(poll);`;

/** Runs `act` and answers [milliseconds from its press until `ready` holds, longest frame gap meanwhile]. */
async function timed(app, act, ready, what) {
  await app.session.executeSync(`window.__frames.reset(); ${watchReady(ready)}`);
  await act();
  await waitFor(app, 'return window.__ready.at !== undefined', [], { what });
  return app.session.executeSync('return [window.__ready.at - window.__ready.pressed, window.__frames.longest()]');
}

const elements = (app) => app.session.executeSync("return document.getElementsByTagName('*').length");

function row(what, [ms, frozen], budget) {
  const verdict = ms <= budget && frozen <= BUDGET_FREEZE_MS ? 'within' : 'OVER';
  return `${what.padEnd(40)} ${ms.toFixed(0).padStart(6)} ms   longest freeze ${frozen.toFixed(0).padStart(5)} ms   ${verdict}`;
}

async function main() {
  const text = JSON.stringify(Array.from({ length: TEMPLATES }, (_, i) => template(i)), null, PRETTY ? 2 : undefined);
  const app = await launchApp({ files: { [FILE]: text } });
  const file = app.path(FILE);
  try {
    await waitForLayout(app);
    await app.session.executeSync(WATCH_FRAMES);
    await app.session.executeSync(TIME_HOST_CALLS);
    await openLevel(app, { WaveManager: { FlagWaveInterval: 2, Wave: [{}, {}] } }, { name: 'bench.json' });
    await openPage(app, 'wave');
    console.log(`templates file: ${TEMPLATES} templates of ${ENTRIES} pool entries, ${(Buffer.byteLength(text) / 1e6).toFixed(1)} MB`);
    const before = elements(app);
    await app.session.executeSync('window.__hostMs = 0');
    const memoryBefore = webProcessMemory(app);

    // The templates have arrived once the select lists them; the list opens to find out.
    const open = await timed(
      app,
      () => click(app, '.wave-distribution-open'),
      `const select = document.querySelector('.distribution-tool .dist-template-select .el-select__wrapper');
       if (!select) return false;
       if (select.querySelector('input')?.getAttribute('aria-expanded') !== 'true') select.click();
       return document.querySelectorAll('.distribution-template-options .el-select-dropdown__item').length > 1;`,
      'the tool and its templates',
    );
    console.log(row('open the tool until its templates show', open, BUDGET_FIRST_SCREEN_MS));
    console.log(await hostPart(app, open));
    const read = await app.evaluate(`
      const start = performance.now();
      await window.hostBridge.invoke('load_zombie_distribution_templates');
      return performance.now() - start;`);
    console.log(`the host reading the file alone, through the bridge: ${read.toFixed(0)} ms`);
    console.log(`elements on the page: ${await before} before, ${await elements(app)} with the tool and the select open`);
    await click(app, '.distribution-tool .dist-template-select .el-select__wrapper');
    await waitFor(app, "return document.querySelector('.distribution-tool .dist-template-select input')?.getAttribute('aria-expanded') !== 'true'");

    const select = await timed(
      app,
      () => click(app, '.distribution-tool .dist-template-select .el-select__wrapper'),
      `return document.querySelector('.distribution-tool .dist-template-select input')?.getAttribute('aria-expanded') === 'true'
         && [...document.querySelectorAll('.distribution-template-options .el-select-dropdown__item')].filter((item) => item.getClientRects().length > 0).length > 1`,
      'the template select open',
    );
    console.log(row('open the template select', select, BUDGET_FREEZE_MS));
    const load = await timed(
      app,
      () => click(app, '.distribution-template-options .el-select-dropdown__item', '模板1'),
      "return (window.__shownMessages ?? []).some((m) => m.text === '已加载模板\"模板1\"')",
      'the template loaded',
    );
    console.log(row('load one template', load, BUDGET_FREEZE_MS));

    // The floor: the host writing the same list once, handed over as plain data.
    const written = await app.evaluate(`
      const list = await window.hostBridge.invoke('load_zombie_distribution_templates');
      const start = performance.now();
      await window.hostBridge.invoke('save_zombie_distribution_templates', { templates: list });
      return performance.now() - start;`);
    await pickOption(app, '.dist-pool-zombie', '普通僵尸');
    await typeNumber(app, '.dist-pool-count', 3);
    await click(app, '.dist-pool-add-button');
    await click(app, '.dist-template-save-open');
    await typeText(app, '.dist-template-save-name', '新模板');
    await app.session.executeSync('window.__hostMs = 0');
    const save = await timed(
      app,
      () => click(app, '.dist-template-save-confirm'),
      "return (window.__shownMessages ?? []).some((m) => m.text === '模板\"新模板\"保存成功')",
      'the template saved',
    );
    console.log(row('save one more template', save, written));
    console.log(await hostPart(app, save));
    console.log(`the host writing the same list once from plain data: ${written.toFixed(0)} ms`);
    const saved = JSON.parse(readFileSync(file, 'utf8'));
    console.log(`file after saving: ${saved.length} templates, ${(statSync(file).size / 1e6).toFixed(1)} MB`);
    console.log(`web process memory: ${memoryBefore.toFixed(0)} MB before the tool, ${webProcessMemory(app).toFixed(0)} MB after`);
  } finally {
    await app.close();
  }
}

await main();
