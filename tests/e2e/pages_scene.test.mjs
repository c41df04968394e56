// The scene page on the real program: cards placed, removed and picked up with Shift to edit
// their override, vases of two kinds, the IZM and vase modes, look-star cells of two kinds on
// one cell, on a 9 × 5 and a 7 × 4 lawn and in the mobile layout; the saved file holds exactly
// the scene's records, and a complete level shown on the page comes back unchanged.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { fixture, launchApp } from './harness/app.mjs';
import { openLevel, openPage, saveAs } from './harness/editor.mjs';
import { click, shiftClick, textOf, waitFor, waitForCount as waitForShownCount, waitForLayout, waitForMessage } from './harness/page.mjs';
import { pickOption, setSwitch, switchTab, typeNumber } from './harness/widgets.mjs';

const PATIO = { value: 'Patio', label: '露台', size: '7x4' };

let app;
before(async () => {
  app = await launchApp({ resources: { 'options.json': (options) => ({ ...options, map: [...options.map, PATIO] }) } });
  await waitForLayout(app);
});
after(() => app?.close());

const SHOWN = (selector) => `[...document.querySelectorAll(${JSON.stringify(selector)})].filter((e) => e.getClientRects().length > 0)`;
const cell = (column, row) => `[data-cell="${column},${row}"]`;
const item = (column, row, n = 1) => `${cell(column, row)} .scene-item:nth-child(${n})`;

const waitForCount = (selector, count) => waitForShownCount(app, selector, count);

/** Clicks a cell of the shown tab's lawn and waits until it holds `count` items. */
async function place(column, row, count) {
  await click(app, cell(column, row));
  await waitForCount(`${cell(column, row)} .scene-item`, count);
}

async function unsaved() {
  return /\*/.test(await app.session.executeSync("return document.querySelector('.file-title')?.textContent ?? ''"));
}

test('on a 9 × 5 lawn: cards, a picked card’s override, vases of two kinds and look-star cells save exactly', async () => {
  await openLevel(app, { Map: 'Frontlawn', FinishMethod: 'Wave' }, { name: 'scene.json' });
  await openPage(app, 'prespawn');
  await waitForCount('.scene-cell', 45);
  assert.equal(await textOf(app, '.scene-map'), '当前地图：前院（白天） (列1-9，行1-5)');

  await pickOption(app, '.prespawn-card', '向日花');
  await place(1, 1, 1);
  await place(3, 2, 1);
  await place(3, 2, 2);
  await click(app, item(3, 2, 2));
  await waitForCount(`${cell(3, 2)} .scene-item`, 1);

  await shiftClick(app, item(1, 1));
  await waitForCount(`${item(1, 1)} .scene-tag.is-picking`, 1);
  await click(app, '.prespawn-override');
  await click(app, '.override-editor [data-field="Health"] .el-checkbox');
  await typeNumber(app, '.override-editor [data-field="Health"]', 300);
  await click(app, '.override-editor .override-save');
  await waitForMessage(app, '已更新选中植物及属性覆盖预设');
  // Another card releases the pick and starts from an empty preset.
  await pickOption(app, '.prespawn-card', '墓碑');
  await place(9, 5, 1);

  await setSwitch(app, '.izm-mode .mode-switch', true);
  await setSwitch(app, '.izm-mode .mode-shuffle', false);

  await switchTab(app, '砸罐子编辑');
  await setSwitch(app, '.vase-mode .mode-switch', true);
  await pickOption(app, '.vase-type', '僵尸罐子');
  await place(2, 2, 1);
  await pickOption(app, '.vase-content', '普通僵尸');
  await place(2, 3, 1);
  await pickOption(app, '.vase-type', '黄金罐子');
  await place(4, 4, 1);
  assert.equal(await textOf(app, `${item(4, 4)} .scene-tag`), '随机奖励');
  await setSwitch(app, '.vase-mode .mode-shuffle', true);

  await switchTab(app, '观星编辑');
  await setSwitch(app, '.lookstar-switch', true);
  await pickOption(app, '.lookstar-card', '向日花');
  await place(5, 3, 1);
  await pickOption(app, '.lookstar-card', '墓碑');
  await place(5, 3, 2);
  // A card of a kind the cell holds already takes the earlier one's place.
  await pickOption(app, '.lookstar-card', '弹丸射手');
  await click(app, cell(5, 3));
  await waitFor(app, `return ${SHOWN(`${cell(5, 3)} .scene-tag`)}.map((e) => e.textContent.trim()).join() === '墓碑,弹丸射手'`, [], {
    what: 'the look-star cell to hold 墓碑 and 弹丸射手',
  });

  const saved = await saveAs(app, { name: 'scene-saved.json' });
  const { PreSpawn, VaseManager, IZMManager, LookStarManager, FinishMethod } = saved;
  assert.deepEqual(
    { PreSpawn, VaseManager, IZMManager, LookStarManager, FinishMethod },
    {
      PreSpawn: {
        Packet: [
          { GridPos: [1, 1], Name: 'Sunbloom', CharacterOverride: { Health: 300 } },
          { GridPos: [3, 2], Name: 'Sunbloom' },
          { GridPos: [9, 5], Name: 'Tombstone' },
        ],
      },
      VaseManager: {
        Vase: [
          { GridPos: [2, 2], Type: 'Zombie' },
          { GridPos: [2, 3], Type: 'Zombie', PacketName: 'ZombieNormal' },
          { GridPos: [4, 4], Type: 'Gold' },
        ],
        Shuffle: true,
        VaseFill: [],
      },
      // The IZM manager is saved only with the IZM mode, which the vase mode replaced.
      IZMManager: undefined,
      LookStarManager: {
        Open: true,
        Check: [
          { GridPos: [5, 3], PacketName: 'Tombstone' },
          { GridPos: [5, 3], PacketName: 'PelletShooter' },
        ],
      },
      FinishMethod: 'Vase',
    },
  );
});

test('on a 7 × 4 lawn: a card in the far corner and the IZM mode save exactly', async () => {
  await openLevel(app, { Map: 'Patio', FinishMethod: 'Wave' }, { name: 'patio.json' });
  await openPage(app, 'prespawn');
  await switchTab(app, '预放置编辑');
  await waitForCount('.scene-cell', 28);
  await pickOption(app, '.prespawn-card', '路障僵尸');
  await place(7, 4, 1);
  await setSwitch(app, '.izm-mode .mode-switch', true);
  await setSwitch(app, '.izm-mode .mode-shuffle', false);
  const saved = await saveAs(app, { name: 'patio-saved.json' });
  const { PreSpawn, VaseManager, IZMManager, LookStarManager, FinishMethod } = saved;
  assert.deepEqual(
    { PreSpawn, VaseManager, IZMManager, LookStarManager, FinishMethod },
    {
      PreSpawn: { Packet: [{ GridPos: [7, 4], Name: 'ZombieCone' }] },
      VaseManager: { Vase: [], Shuffle: false, VaseFill: [] },
      IZMManager: { Shuffle: false },
      // A closed look-star mode is not saved.
      LookStarManager: undefined,
      FinishMethod: 'IZM',
    },
  );
});

test('a complete level shown on the scene page saves with every value it had', async () => {
  await openLevel(app, 'scene-level.json');
  await openPage(app, 'prespawn');
  for (const tab of ['砸罐子编辑', '观星编辑', '预放置编辑']) await switchTab(app, tab);
  await waitForCount(`${cell(1, 1)} .scene-item`, 2);
  assert.equal(await unsaved(), false);
  const saved = await saveAs(app, { name: 'scene-level-saved.json' });
  assert.deepEqual(saved, JSON.parse(fixture('scene-level.json')));
});

test('the mobile layout places a card on the lawn', async () => {
  await app.session.command('POST', '/url', { url: 'app://localhost/index.html?mobile=1' });
  await waitForLayout(app);
  await openLevel(app, { Map: 'Frontlawn' }, { name: 'mobile.json' });
  await openPage(app, 'prespawn');
  await waitForCount('.scene-cell', 45);
  await pickOption(app, '.prespawn-card', '向日花');
  await place(2, 5, 1);
  const saved = await saveAs(app, { name: 'mobile-saved.json' });
  assert.deepEqual(saved.PreSpawn, { Packet: [{ GridPos: [2, 5], Name: 'Sunbloom' }] });
});
