// Pages come back as on their first showing: the layouts keep them alive between visits, yet a
// return shows the wave page on its first wave, the strip collapsed, no spawn selected and a
// blank new-spawn form, and the event page on its first list. Everything through the pointer.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchApp } from './harness/app.mjs';
import { openLevel, saveAs } from './harness/editor.mjs';
import { isShown, pointerClick, waitFor, waitForCount, waitForLayout } from './harness/page.mjs';
import { pickOption, typeNumber } from './harness/widgets.mjs';

let app;
before(async () => {
  app = await launchApp();
  await waitForLayout(app);
});
after(() => app?.close());

const PLANTFOOD = [0, 0, 0, 0, 0, 0, 0];
const spawnOf = (zombie, line) => ({ Zombie: zombie, Num: 2, Line: line });
const waves = Array.from({ length: 20 }, (_, at) => ({ Spawn: [spawnOf(at === 2 ? 'ZombiePail' : 'ZombieNormal', 1)], DynamicPlantfood: PLANTFOOD }));
const level = { WaveManager: { FlagWaveInterval: 20, Wave: waves } };

/** Shows a page through its menu entry, with the pointer. */
async function showPage(key) {
  await pointerClick(app, `[data-page-link="${key}"]`);
  await waitFor(app, 'return document.querySelector(`[data-page="${arguments[0]}"]`)?.offsetParent != null', [key], { what: `the page ${key}` });
}

const waveTitle = () => app.session.executeSync("return document.querySelector('[data-page=\"wave\"] .wave-title')?.textContent");
const activeEventList = () => app.session.executeSync("return document.querySelector('.event-tab--active')?.dataset.list");

test('the wave page and the event page come back as on their first showing', async () => {
  await openLevel(app, level, { name: 'return.json' });
  await showPage('wave');
  await waitForCount(app, '.wave-number', 16);

  // Wave 3 current, the strip expanded, its spawn selected and the form's count changed on it.
  await pointerClick(app, '.wave-number[data-wave="3"]');
  await waitFor(app, "return document.querySelector('.wave-title')?.textContent === '第 3 波出怪'");
  await pointerClick(app, '.wave-number[data-wave="3"]', { double: true });
  await waitForCount(app, '.wave-numbers--expanded', 1);
  await pointerClick(app, '.spawn-card[data-index="0"]');
  await waitForCount(app, '.spawn-dot--selected', 1);
  await typeNumber(app, '.spawn-num', 9);

  await showPage('event');
  await pointerClick(app, '.event-tab[data-list="EventStart"]');
  await waitFor(app, "return document.querySelector('.event-tab--active')?.dataset.list === 'EventStart'");

  await showPage('wave');
  assert.equal(await waveTitle(), '第 1 波出怪');
  assert.equal(await isShown(app, '.wave-numbers--expanded'), false, 'the strip is collapsed');
  assert.equal(await isShown(app, '.spawn-card--selected'), false, 'no spawn is selected');
  assert.equal(await isShown(app, '.spawn-dot--selected'), false, 'the dot says nothing is selected');
  assert.equal(await app.session.executeSync("return document.querySelector('.spawn-num input').value"), '1');

  // The form's next edits go to the next new spawn, never to the spawn selected before.
  await pointerClick(app, '.wave-number[data-wave="3"]');
  await pickOption(app, '.spawn-zombie', '路障僵尸');
  await typeNumber(app, '.spawn-num', 4);
  await pointerClick(app, '.row-header[data-row="2"]');
  await waitForCount(app, '.spawn-card', 2);

  await showPage('event');
  assert.equal(await activeEventList(), 'EventInit');

  const saved = await saveAs(app, { name: 'return-saved.json' });
  assert.deepEqual(saved.WaveManager.Wave[2].Spawn, [{ Zombie: 'ZombiePail', Num: 9, Line: 1 }, { Zombie: 'ZombieCone', Num: 4, Line: 2 }]);
});
