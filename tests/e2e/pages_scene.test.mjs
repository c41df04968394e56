// The scene page on the real program: cards placed, removed and picked up with Shift to edit
// their override, vases of two kinds, the IZM and vase modes, look-star cells of two kinds on
// one cell, on a 9 × 5 and a 7 × 4 lawn and in the mobile layout; the saved file holds exactly
// the scene's records, and a complete level shown on the page comes back unchanged. A crowded
// cell still takes clicks that add, maps without a readable size draw the lawn their line
// names, entries of another shape are shown read-only and kept, and lists of tens of thousands
// show at once with every entry reachable and saved.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { fixture, launchApp } from './harness/app.mjs';
import { openLevel, openPage, saveAs } from './harness/editor.mjs';
import {
  click,
  pointerClick,
  pointerPress,
  shiftClick,
  textOf,
  waitFor,
  waitForCount as waitForShownCount,
  waitForLayout,
  waitForMessage,
} from './harness/page.mjs';
import { pickOption, setSwitch, switchTab, typeNumber } from './harness/widgets.mjs';

const PATIO = { value: 'Patio', label: '露台', size: '7x4' };
const BARE = { value: 'Bare', label: '无尺寸' };
const ODD = { value: 'Odd', label: '怪尺寸', size: 'axb' };

let app;
before(async () => {
  app = await launchApp({ resources: { 'options.json': (options) => ({ ...options, map: [...options.map, PATIO, BARE, ODD] }) } });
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

const PANES = { 预放置编辑: '#pane-prespawn', 砸罐子编辑: '#pane-vase', 观星编辑: '#pane-lookstar' };

/** Clicks through the real pointer into the free strip at the foot of a cell of the tab's lawn. */
async function clickCellFoot(pane, column, row) {
  const selector = `${pane} ${cell(column, row)}`;
  const height = await app.session.executeSync('return document.querySelector(arguments[0]).getBoundingClientRect().height', [selector]);
  await pointerPress(app, selector, undefined, { offset: { x: 0, y: Math.floor(height / 2) - 8 } });
}

/** Waits until the cell holds `count` items: those it shows and the count of the rest. */
function waitForCellHolding(pane, column, row, count) {
  return waitFor(
    app,
    `const cell = document.querySelector(arguments[0]);
     const more = cell?.querySelector('.scene-more');
     return cell && cell.querySelectorAll('.scene-item').length + (more ? Number(more.textContent.trim().slice(1)) : 0) === arguments[1];`,
    [`${pane} ${cell(column, row)}`, count],
    { what: `${count} items in the cell ${column},${row}` },
  );
}

const DIALOG = '.scene-cell-dialog';

test('a cell crowded with eight cards or vases still adds on every click, and its count opens them all', async () => {
  await openLevel(app, { Map: 'Frontlawn', FinishMethod: 'Vase' }, { name: 'crowded.json' });
  await openPage(app, 'prespawn');
  await switchTab(app, '预放置编辑');
  await pickOption(app, '.prespawn-card', '向日花');
  for (let count = 1; count <= 8; count++) {
    await clickCellFoot(PANES.预放置编辑, 4, 3);
    await waitForCellHolding(PANES.预放置编辑, 4, 3, count);
  }
  assert.equal(await textOf(app, `${PANES.预放置编辑} ${cell(4, 3)} .scene-more`), '+5');
  await pointerClick(app, `${PANES.预放置编辑} ${cell(4, 3)} .scene-more`);
  await waitForCount(`${DIALOG} .scene-item`, 8);
  // A click on a card of the open list removes it as on the lawn.
  await pointerClick(app, `${DIALOG} .scene-item:last-child`);
  await waitForCount(`${DIALOG} .scene-item`, 7);
  await pointerClick(app, `${DIALOG} .el-dialog__headerbtn`);
  await waitForCount(DIALOG, 0);

  await switchTab(app, '砸罐子编辑');
  await pickOption(app, '.vase-type', '僵尸罐子');
  for (let count = 1; count <= 8; count++) {
    await clickCellFoot(PANES.砸罐子编辑, 6, 5);
    await waitForCellHolding(PANES.砸罐子编辑, 6, 5, count);
  }

  const saved = await saveAs(app, { name: 'crowded-saved.json' });
  assert.deepEqual(saved.PreSpawn.Packet, Array.from({ length: 7 }, () => ({ GridPos: [4, 3], Name: 'Sunbloom' })));
  assert.deepEqual(saved.VaseManager.Vase, Array.from({ length: 8 }, () => ({ GridPos: [6, 5], Type: 'Zombie' })));
});

test('a map without a readable size draws the 9 × 5 lawn its line names, on every tab', async () => {
  for (const map of [BARE, ODD]) {
    await openLevel(app, { Map: map.value, FinishMethod: 'Wave' }, { name: `${map.value}.json` });
    await openPage(app, 'prespawn');
    await switchTab(app, '预放置编辑');
    await waitFor(app, `return document.querySelector('.scene-map')?.textContent.trim() === arguments[0]`, [`当前地图：${map.label} (列1-9，行1-5)`], {
      what: `the map line of ${map.value}`,
    });
    for (const [tab, pane] of Object.entries(PANES)) {
      await switchTab(app, tab);
      await waitForCount(`${pane} .scene-cell`, 45);
    }
  }
});

test('entries of another shape are shown as entries the page cannot edit and saved as they were', async () => {
  const level = {
    Map: 'Frontlawn',
    FinishMethod: 'Vase',
    PreSpawn: { Packet: [{ GridPos: [1, 1], Name: null }] },
    VaseManager: { Vase: [{ GridPos: [2, 2], Type: 'Zombie', PacketName: null }], Shuffle: false, VaseFill: [] },
    LookStarManager: { Open: true, Check: [{ GridPos: [3, 3], PacketName: 5 }] },
  };
  await openLevel(app, level, { name: 'odd-entries.json' });
  await openPage(app, 'prespawn');
  const shown = [
    ['预放置编辑', cell(1, 1), '{"GridPos":[1,1],"Name":null}'],
    ['砸罐子编辑', cell(2, 2), '{"GridPos":[2,2],"Type":"Zombie","PacketName":null}'],
    ['观星编辑', cell(3, 3), '{"GridPos":[3,3],"PacketName":5}'],
  ];
  for (const [tab, at, text] of shown) {
    await switchTab(app, tab);
    await waitFor(app, `return document.querySelector(arguments[0])?.textContent.trim() === arguments[1]`, [`${PANES[tab]} ${at} .scene-tag`, `无法编辑的数据，保存时原样保留：${text}`], {
      what: `the entry of another shape on ${tab}`,
    });
  }
  assert.equal(await unsaved(), false);
  const saved = await saveAs(app, { name: 'odd-entries-saved.json' });
  assert.deepEqual({ PreSpawn: saved.PreSpawn, VaseManager: saved.VaseManager, LookStarManager: saved.LookStarManager }, {
    PreSpawn: level.PreSpawn,
    VaseManager: level.VaseManager,
    LookStarManager: level.LookStarManager,
  });
});

/** A level whose three lawn lists hold `count` entries each, named by their place, over a 9 × 5 lawn. */
function longLevel(count) {
  const at = (i) => [(i % 9) + 1, (Math.floor(i / 9) % 5) + 1];
  return {
    Map: 'Frontlawn',
    FinishMethod: 'Vase',
    PreSpawn: { Packet: Array.from({ length: count }, (_, i) => ({ GridPos: at(i), Name: `P${i}` })) },
    VaseManager: { Vase: Array.from({ length: count }, (_, i) => ({ GridPos: at(i), Type: 'Zombie', PacketName: `V${i}` })), Shuffle: false, VaseFill: [] },
    LookStarManager: { Open: true, Check: Array.from({ length: count }, (_, i) => ({ GridPos: at(i), PacketName: `L${i}` })) },
  };
}

for (const count of [10_000, 100_000]) {
  test(`${count} entries in each lawn list show at once, every one reachable and saved`, async () => {
    const level = longLevel(count);
    await openLevel(app, level, { name: `scene-${count}.json` });
    await openPage(app, 'prespawn');
    await switchTab(app, '预放置编辑');
    for (const [tab, pane] of Object.entries(PANES)) {
      await switchTab(app, tab);
      await waitForCount(`${pane} .scene-cell`, 45);
    }
    // What the page holds does not grow with the lists: a few items per cell and their counts.
    const elements = await app.session.executeSync("return document.getElementsByTagName('*').length");
    assert.ok(elements < 20_000, `${elements} elements on the page`);

    // The last card of the first cell, on the last page of its list, is removed from there.
    await switchTab(app, '预放置编辑');
    await pointerClick(app, `${PANES.预放置编辑} ${cell(1, 1)} .scene-more`);
    await waitForCount(`${DIALOG} .scene-item`, 50);
    await pointerClick(app, `${DIALOG} .el-pager li:last-child`);
    const last = Math.floor((count - 1) / 45) * 45;
    await waitFor(app, `return [...document.querySelectorAll(arguments[0])].at(-1)?.textContent.trim() === arguments[1]`, [`${DIALOG} .scene-tag`, `P${last}`], {
      what: 'the last page of the cell',
    });
    await pointerClick(app, `${DIALOG} .scene-item:last-child`);
    await waitFor(app, `return [...document.querySelectorAll(arguments[0])].at(-1)?.textContent.trim() === arguments[1]`, [`${DIALOG} .scene-tag`, `P${last - 45}`], {
      what: 'the card to be removed',
    });
    await pointerClick(app, `${DIALOG} .el-dialog__headerbtn`);
    await waitForCount(DIALOG, 0);

    const saved = await saveAs(app, { name: `scene-${count}-saved.json` });
    level.PreSpawn.Packet.splice(last, 1);
    assert.deepEqual(saved.PreSpawn, level.PreSpawn);
    assert.deepEqual(saved.VaseManager, level.VaseManager);
    assert.deepEqual(saved.LookStarManager, level.LookStarManager);
  });
}

// Last: the layout stays mobile from here on.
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
