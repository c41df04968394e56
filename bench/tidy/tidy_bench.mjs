// Times the JSON page's folder tidy over many level files in the real program, beside a plain
// read + write of the same files through the same host commands (what the tidy costs on top of
// the file I/O it cannot avoid), and beside plain read + write with Node's own file functions.
//
//   cmake --build build -j6 && VORLA_TESTKIT=build/vorla-level-builder-testkit node bench/tidy/tidy_bench.mjs [files]
//
// Runs under its own Xvfb display, as the end-to-end tests do.
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchApp } from '../../tests/e2e/harness/app.mjs';
import { click, waitFor, waitForLayout } from '../../tests/e2e/harness/page.mjs';

const FILES = Number(process.argv[2] ?? 1000);
const ROUNDS = 3;
const BUDGET = 2;

/** A level of ordinary size, in editor form, so the tidy has something to convert. */
function level(index) {
  const zombies = ['ZombieNormal', 'ZombieCone', 'ZombieBucket'];
  return JSON.stringify({
    WaveManager: {
      FlagWaveInterval: 5,
      Wave: Array.from({ length: 20 }, (_, w) => ({
        Spawn: Array.from({ length: 4 }, (_, s) => ({ Zombie: zombies[(w + s) % 3], Num: 1 + s, Line: -1 })),
        Event: [],
        Dynamic: { Point: 100, ZombiePool: w % 2 ? [] : ['ZombieNormal'] },
      })),
    },
    LevelName: `关卡 ${index}`,
    Map: 'Frontlawn',
    FinishMethod: 'wave',
    Talk: { SaveKey: '', Talk: [{ Npc: 'Dave', Mode: 'Normal', Text: '你好' }] },
    PacketBank: { Method: 'Choose', Type: 'Plant', Value: ['Peashooter', { PacketName: 'Sunflower' }] },
    FogManager: { Open: false, BeginColumn: 5 },
  });
}

// Clicks the tidy button and waits in the page for its summary, so no driver round trip is timed;
// a mutation observer instead of polling keeps timers out of the page while the tidy runs.
const TIDY_IN_PAGE = `
  const summaryShown = new Promise((resolve) => {
    const observer = new MutationObserver(() => {
      const summary = [...document.querySelectorAll('.el-message__content')]
        .find((message) => message.textContent.startsWith('批量字段排序整理完成'));
      if (summary) {
        observer.disconnect();
        resolve(summary.textContent);
      }
    });
    observer.observe(document.body, { childList: true, subtree: true });
  });
  const start = performance.now();
  document.querySelector('[data-page="json"] .tidy-button').click();
  const summary = await summaryShown;
  const ms = performance.now() - start;
  document.querySelectorAll('.el-message').forEach((message) => message.remove());
  return { ms, summary };`;

const READ_WRITE_IN_PAGE = (folder, names) => `
  const invoke = window.hostBridge.invoke;
  const start = performance.now();
  await invoke('plugin:fs|read_dir', { path: ${JSON.stringify(folder)} });
  for (const name of ${JSON.stringify(names)}) {
    const path = ${JSON.stringify(folder)} + '/' + name;
    await invoke('plugin:fs|write_text_file', { path, contents: await invoke('plugin:fs|read_text_file', { path }) });
  }
  return performance.now() - start;`;

function nodeReadWrite(folder, names) {
  const start = performance.now();
  for (const name of names) {
    const path = join(folder, name);
    writeFileSync(path, readFileSync(path, 'utf8'));
  }
  return performance.now() - start;
}

const app = await launchApp();
try {
  const folder = join(app.documents, 'levels');
  for (let index = 0; index < FILES; index++) app.write(`home/Documents/levels/level-${index}.json`, level(index));
  const names = readdirSync(folder);
  await waitForLayout(app);
  await click(app, '.page-menu .el-menu-item', 'JSON预览');
  await waitFor(app, `return document.querySelector('[data-page="json"] .tidy-button') !== null`);

  const best = { tidy: Infinity, host: Infinity, node: Infinity };
  let summary = '';
  for (let round = 0; round < ROUNDS; round++) {
    app.answerDialogs(folder);
    const tidy = await app.evaluate(TIDY_IN_PAGE, 600000);
    summary = tidy.summary;
    best.tidy = Math.min(best.tidy, tidy.ms);
    best.host = Math.min(best.host, await app.evaluate(READ_WRITE_IN_PAGE(folder, names), 600000));
    best.node = Math.min(best.node, nodeReadWrite(folder, names));
  }
  const bytes = names.reduce((sum, name) => sum + readFileSync(join(folder, name)).length, 0);
  const ratio = best.tidy / best.host;
  console.log(`folder tidy of ${FILES} level files (${(bytes / 1024).toFixed(0)} KiB in file form), best of ${ROUNDS}:`);
  console.log(`  ${summary}`);
  console.log(`  tidy in the program:                       ${best.tidy.toFixed(0)} ms`);
  console.log(`  read + write through the same host commands: ${best.host.toFixed(0)} ms`);
  console.log(`  read + write with plain Node file I/O:       ${best.node.toFixed(0)} ms`);
  console.log(`  tidy / host read + write: ${ratio.toFixed(2)}× (budget ≤ ${BUDGET}×) ${ratio <= BUDGET ? 'within' : 'OVER'} budget`);
} finally {
  await app.close();
}
