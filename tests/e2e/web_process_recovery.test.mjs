import { afterEach, beforeEach, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchApp, WINDOW_TITLE } from './harness/app.mjs';
import { openLevel, openPage } from './harness/editor.mjs';
import { click, pointerClick, waitForLayout, waitForMessage } from './harness/page.mjs';
import { desktop } from './harness/layout.mjs';
import { pressKeys, pressWithControl } from './harness/keyboard.mjs';
import { typeText } from './harness/widgets.mjs';
import { keptLevelName, killPage, messageBoxes, reloadBox, pressKeysUntil, until } from './harness/webProcess.mjs';
import { clickWindow, closeWindow } from './harness/windowTool.mjs';

// The page's process dies with unsaved edits: the program says so, offers to reload, and the
// reloaded page has the edits back. The driver's session ends with the page, so what follows
// is seen the way a user sees it: the message box, and what Ctrl+S writes.
let app;
beforeEach(async () => {
  app = await launchApp();
});
afterEach(() => app?.close());

// Types at the pace of a person.
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const PAGE_STOPPED = reloadBox(true);

const messages = () => messageBoxes(app);

// Opens a level (a fixture's name, or the level itself), edits its name, and waits until the
// host holds the edit; answers the level's path.
async function editUntilKept(level = 'shell-level.json') {
  await waitForLayout(app);
  const path = await openLevel(app, level, { name: 'shell-level.json' });
  await openPage(app, 'basic');
  await typeText(app, '.level-name', '崩溃前的修改');
  await until('the host to keep the edit', async () => {
    const kept = await app.invoke('bridge|take_recovery_copy');
    return kept.ok && typeof kept.value?.copy === 'string' && kept.value.copy.includes('崩溃前的修改');
  });
  return path;
}

// Ctrl+S saves the recovered document to its file.
function saveWithKeys(path, name = '崩溃前的修改') {
  return pressKeysUntil(app, 'ctrl+s', 'Ctrl+S to save the recovered edit', () => JSON.parse(readFileSync(path, 'utf8')).LevelName === name);
}

test('a page whose process died is offered for reloading and comes back with its unsaved edits', async () => {
  const path = await editUntilKept();
  app.answerDialogs('Reload');
  killPage(app);
  await until('the reload box', () => messages().length > 0);
  assert.deepEqual(messages(), [PAGE_STOPPED]);
  assert.ok(app.programRunning());

  assert.ok(await saveWithKeys(path));
  assert.ok(app.programRunning());
  assert.equal(join(app.documents, 'shell-level.json'), path);
});

test('a level of 100,000 pre-placed cards comes back whole with its unsaved edit', async () => {
  const packets = Array.from({ length: 100_000 }, (_, at) => ({ GridPos: [(at % 9) + 1, (at % 5) + 1], Name: at % 2 ? 'Sunbloom' : `卡${at}` }));
  const path = await editUntilKept({ LevelName: '长关卡', PreSpawn: { Packet: packets } });
  app.answerDialogs('Reload');
  killPage(app);
  assert.ok(await saveWithKeys(path));
  assert.deepEqual(JSON.parse(readFileSync(path, 'utf8')).PreSpawn.Packet, packets);
});

test('a level of 20,000 waves typed into at the pace of a person keeps a recovery copy close behind the keys, and comes back whole', async () => {
  const waves = Array.from({ length: 20_000 }, (_, at) => ({
    DynamicPlantfood: [0, 0, 0, 0, 0, 0, 0],
    Spawn: Array.from({ length: 6 }, (_, row) => ({ Zombie: 'ZombieNormal', Num: 1 + (at % 3), Line: 1 + row % 5 })),
    Dynamic: { Point: 100 + at, ZombiePool: Array.from({ length: 12 }, (_, one) => (one % 2 ? 'ZombieCone' : 'ZombieNormal')) },
  }));
  await waitForLayout(app);
  const path = await openLevel(app, { LevelName: '', WaveManager: { FlagWaveInterval: 10, Wave: waves } }, { name: 'many-waves.json' });
  await openPage(app, 'basic');
  await pointerClick(app, '.level-name input');

  // Letters every 150 ms or so; the host must hold a copy with ten of them while typing goes on.
  let typed = '';
  let typing = true;
  const typist = (async () => {
    while (typing) {
      const letter = String.fromCharCode(97 + (typed.length % 26));
      await pressKeys(app, letter);
      typed += letter;
      await sleep(150);
    }
  })();
  try {
    await until('a recovery copy with ten typed letters while the typing goes on', async () => ((await keptLevelName(app))?.length ?? 0) >= 10);
  } finally {
    typing = false;
    await typist;
  }
  await until('the recovery copy to hold every letter typed', async () => (await keptLevelName(app)) === typed);

  app.answerDialogs('Reload');
  killPage(app);
  await until('the reload box', () => messages().length > 0);
  assert.deepEqual(messages(), [PAGE_STOPPED]);
  assert.ok(await saveWithKeys(path, typed));
  assert.deepEqual(JSON.parse(readFileSync(path, 'utf8')).WaveManager.Wave, waves);
});

test('a page that died before it handed over any copy is offered for reloading without a promise of recovery', async () => {
  await waitForLayout(app);
  await openLevel(app, 'shell-level.json');
  await openPage(app, 'basic');
  await pointerClick(app, '.level-name input');
  await pressWithControl(app, 'a');
  killPage(app);
  await until('the reload box, cancelled', () => messages().length === 1);
  assert.deepEqual(messages(), [reloadBox(false)]);
});

// What was saved, or dropped for another level, is gone from the program at once: a page that
// dies right after promises nothing back.
for (const [what, leave] of [
  [
    'another level was opened over it with "不保存"',
    async () => {
      const other = app.write('home/Documents/other.json', '{"LevelName":"其他"}');
      app.answerDialogs('DontSave', other);
      await click(app, desktop.openButton);
      await waitForMessage(app, 'JSON文件加载成功');
    },
  ],
  [
    'it was saved',
    async () => {
      await pressWithControl(app, 's');
      await waitForMessage(app, '文件保存成功');
    },
  ],
]) {
  test(`a page that dies right after its edited level ${what} is offered for reloading without a promise of recovery`, async () => {
    await editUntilKept();
    await leave();
    const asked = messages().length;
    killPage(app);
    await until('the reload box, cancelled', () => messages().length > asked);
    assert.deepEqual(messages().slice(asked), [reloadBox(false)]);
  });
}

test('after the reload was cancelled, a click offers it again and closing asks before the edits are lost', async () => {
  const path = await editUntilKept();
  killPage(app);
  await until('the reload box, cancelled', () => messages().length === 1);

  await clickWindow(WINDOW_TITLE);
  await until('the reload box again, cancelled', () => messages().length === 2);
  assert.deepEqual(messages()[1], PAGE_STOPPED);

  // Closing keeps the window while the host holds unsaved edits: cancelled, nothing ends.
  await closeWindow(WINDOW_TITLE);
  await until('the close box, cancelled', () => messages().length === 3);
  assert.deepEqual(messages()[2], {
    kind: 'message',
    title: '编辑器页面已停止运行',
    text: '编辑器页面已停止运行，还有未保存的修改。重新加载后可以保存这些修改；选择“不保存”将关闭窗口并丢弃它们。',
  });
  assert.ok(app.programRunning());

  // "重新加载" from the close box brings the edits back, to be saved.
  app.answerDialogs('Reload');
  await closeWindow(WINDOW_TITLE);
  assert.ok(await saveWithKeys(path));
  assert.equal(messages().length, 4);
  assert.ok(app.programRunning());
});

test('closing a stopped page with unsaved edits ends the program when the user answers "不保存"', async () => {
  await editUntilKept();
  killPage(app);
  await until('the reload box, cancelled', () => messages().length === 1);
  app.answerDialogs('DontSave');
  await closeWindow(WINDOW_TITLE);
  await until('the program to end', () => !app.programRunning());
  assert.equal(messages().length, 2);
});
