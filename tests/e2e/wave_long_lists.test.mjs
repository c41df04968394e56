// A wave of 10,000 fixed spawns and a random pool of 10,000 zombies: the wave page shows a
// page of each, every entry can be reached through the pagers, and saving writes both lists
// exactly as they were.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchApp } from './harness/app.mjs';
import { openLevel, openPage, saveAs } from './harness/editor.mjs';
import { pointerClick, waitFor, waitForCount, waitForLayout } from './harness/page.mjs';

let app;
before(async () => {
  app = await launchApp();
  await waitForLayout(app);
});
after(() => app?.close());

const COUNT = 10_000;
const ZOMBIES = ['ZombieNormal', 'ZombieCone', 'ZombiePail'];
const spawns = Array.from({ length: COUNT }, (_, at) => ({ Zombie: ZOMBIES[at % 3], Num: 1 + (at % 7), Line: 1 + (at % 5) }));
const pool = Array.from({ length: COUNT }, (_, at) => ZOMBIES[at % 3]);
const level = { WaveManager: { FlagWaveInterval: 1, Wave: [{ Spawn: spawns, Dynamic: { Point: 200, ZombiePool: pool } }] } };

test('a wave of 10,000 spawns and 10,000 pool entries shows a page of each, reaches the last, and saves both exactly', async () => {
  await openLevel(app, level, { name: 'long-wave.json' });
  await openPage(app, 'wave');
  await waitForCount(app, '.spawn-card', 50);
  await waitForCount(app, '.pool-card', 50);
  const elements = await app.session.executeSync("return document.querySelectorAll('[data-page=\"wave\"] *').length");
  assert.ok(elements < 20_000, `${elements} elements`);

  for (const [pager, card] of [['.spawn-pager', '.spawn-card'], ['.pool-pager', '.pool-card']]) {
    await pointerClick(app, `${pager} .el-pager li:last-child`);
    await waitFor(app, 'return document.querySelector(arguments[0]) !== null', [`${card}[data-index="${COUNT - 1}"]`], { what: `the last ${card}` });
  }

  const saved = await saveAs(app, { name: 'long-wave-saved.json' });
  assert.deepEqual(saved.WaveManager.Wave[0].Spawn, spawns);
  assert.deepEqual(saved.WaveManager.Wave[0].Dynamic, { Point: 200, ZombiePool: pool });
});
