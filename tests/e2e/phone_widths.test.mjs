// The mobile layout on a phone's screen, 400 and 360 px wide: no page and no dialog runs past the screen,
// lists keep their summaries readable, and the dialogs' own buttons are pressed through the pointer
// and save what was edited.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { fixture, launchApp } from './harness/app.mjs';
import { openLevel, openPage, saveAs } from './harness/editor.mjs';
import { page } from './harness/layout.mjs';
import { click, waitFor, waitForLayout } from './harness/page.mjs';
import { pickOption, typeNumber } from './harness/widgets.mjs';

const PHONE_WIDTH = 360;

/** Sizes the window as a phone's screen `width` px wide. */
async function phoneScreen(width) {
  await app.session.command('POST', '/window/rect', { width, height: 800 });
  await waitFor(app, `return window.innerWidth === ${width}`, [], { what: `a page ${width} px wide` });
}

const EDITOR = '.template-object-edit-dialog';
const OVERRIDE_EDITOR = '.override-editor';

const level = {
  ...JSON.parse(fixture('packet-level.json')),
  ...JSON.parse(fixture('talk-tutorial-event-level.json')),
};

let app;
before(async () => {
  app = await launchApp();
  await waitForLayout(app);
  await app.session.command('POST', '/url', { url: 'app://localhost/index.html?mobile=1' });
  await waitForLayout(app);
  await openLevel(app, level, { name: 'phone.json' });
});
after(() => app?.close());

/**
 * What lies past the screen within `root` (the first shown match): the shown elements beyond
 * either edge, a box that scrolls sideways (but the JSON preview's lines of code, which do), and
 * the document when it does.
 */
function pastTheScreen(root) {
  return app.session.executeSync(
    `const root = [...document.querySelectorAll(arguments[0])].find((e) => e.getClientRects().length > 0);
     if (!root) return ['nothing shown for ' + arguments[0]];
     const width = window.innerWidth;
     const name = (e) => e.tagName.toLowerCase() + [...e.classList].map((c) => '.' + c).join('');
     const found = [];
     for (const element of [root, ...root.querySelectorAll('*')]) {
       const box = element.getBoundingClientRect();
       if (box.width === 0 || box.height === 0) continue;
       if (box.left < -0.5 || box.right > width + 0.5) found.push(name(element) + ' from ' + Math.round(box.left) + ' to ' + Math.round(box.right));
       else if (/auto|scroll/.test(getComputedStyle(element).overflowX) && element.scrollWidth > element.clientWidth + 1
         && !element.matches('pre')) found.push(name(element) + ' scrolls sideways');
     }
     if (document.scrollingElement.scrollWidth > width) found.push('the document scrolls sideways');
     return found;`,
    [root],
  );
}

/** Waits until `selector` is shown. */
function shown(selector) {
  return waitFor(app, 'return [...document.querySelectorAll(arguments[0])].some((e) => e.getClientRects().length > 0)', [selector], {
    what: `${selector} on screen`,
  });
}

/**
 * Presses the shown element `selector` (holding `text`, when given) with the pointer, at its
 * middle, after scrolling it into view as a finger would: only up or down, so that an element
 * past the screen's side stays out of reach and fails the press.
 */
async function press(selector, text) {
  const element = await waitFor(
    app,
    `const [selector, text] = arguments;
     const element = [...document.querySelectorAll(selector)].find((e) => e.getClientRects().length > 0
       && (text == null || e.textContent.trim() === text));
     if (!element) return null;
     for (let box = element.parentElement; box; box = box.parentElement) {
       if (box.scrollHeight <= box.clientHeight || !/auto|scroll/.test(getComputedStyle(box).overflowY)) continue;
       const target = element.getBoundingClientRect();
       const frame = box.getBoundingClientRect();
       box.scrollTop += target.top + target.height / 2 - (frame.top + box.clientHeight / 2);
     }
     return element;`,
    [selector, text ?? null],
    { what: `${selector} to press` },
  );
  const actions = [{ type: 'pointerMove', origin: element, x: 0, y: 0 }, { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }];
  await app.session.command('POST', '/actions', { actions: [{ type: 'pointer', id: 'finger', parameters: { pointerType: 'mouse' }, actions }] });
}

/** Waits until the message `text` has been shown `times` times since the layout was ready. */
function messageShown(text, times) {
  return waitFor(app, 'return (window.__shownMessages ?? []).filter((m) => m.text === arguments[0]).length >= arguments[1]', [text, times], {
    what: `the message "${text}" ×${times}`,
  });
}

function dialogGone(selector) {
  return waitFor(app, 'return ![...document.querySelectorAll(arguments[0])].some((e) => e.getClientRects().length > 0)', [selector], {
    what: `${selector} to close`,
  });
}

/** The entry summaries cut to less than 100 px: [their text, shown width]. */
function squeezedSummaries() {
  return app.session.executeSync(`
    return [...document.querySelectorAll('.entry-summary')]
      .filter((e) => e.getClientRects().length > 0 && e.clientWidth + 0.5 < Math.min(e.scrollWidth, 100))
      .map((e) => [e.textContent, e.clientWidth]);`);
}

/**
 * Chooses `template` in the open template object editor, sets its number fields, checks that it
 * fits the screen, and saves it through the pointer.
 */
async function saveFromEditor(template, numbers = {}) {
  await pickOption(app, `${EDITOR} .template-editor-type`, template);
  for (const [field, value] of Object.entries(numbers)) await typeNumber(app, `${EDITOR} [data-field="${field}"]`, value);
  assert.deepEqual(await pastTheScreen(`${EDITOR}`), []);
  await press(`${EDITOR} .template-editor-save`);
  await dialogGone(EDITOR);
}

// What each page shows once drawn: the pieces that ran past a phone's screen.
const PAGES = [
  ['basic', '.section-card'],
  ['npc', '.section-card'],
  ['tutorial', '.entry-summary'],
  ['packet', '.weight-actions'],
  ['prespawn', '.section-card'],
  ['wave', '.pool-add-button'],
  ['event', '.event-tab'],
  ['json', '.section-card, pre'],
];

test('no page runs past a screen 400 or 360 px wide, and entry summaries stay readable', async () => {
  for (const width of [400, PHONE_WIDTH]) {
    await phoneScreen(width);
    for (const [key, drawn] of PAGES) {
      await openPage(app, key);
      await shown(`${page(key)} ${drawn}`);
      assert.deepEqual(await pastTheScreen(page(key)), [], `the page "${key}" at ${width} px`);
    }
  }
  for (const key of ['tutorial', 'event', 'packet']) {
    await openPage(app, key);
    await shown('.entry-summary');
    assert.deepEqual(await squeezedSummaries(), [], `the page "${key}"`);
  }
});

test('the event and trigger editors, the override editor and the card dialog save through the pointer on a phone', async () => {
  await phoneScreen(PHONE_WIDTH);
  await openPage(app, 'event');
  await click(app, '.event-tab', '准备事件');
  await press('.event-add');
  await shown(EDITOR);
  await saveFromEditor('锁定卡槽');
  await messageShown('事件已添加', 1);

  // The override editor of an event: as wide as the screen less its margin, its range fields readable.
  await press('.event-add');
  await pickOption(app, `${EDITOR} .template-editor-type`, '额外出怪');
  await pickOption(app, `${EDITOR} [data-field="Zombie"]`, '普通僵尸');
  // The fields of an optional group stack as tall as they are, without gaps between them.
  const groupFieldHeights = await app.session.executeSync(
    `return [...document.querySelectorAll(arguments[0])].filter((e) => e.getClientRects().length > 0).map((e) => e.getBoundingClientRect().height)`,
    [`${EDITOR} .optional-group-item`],
  );
  assert.ok(groupFieldHeights.length > 0 && groupFieldHeights.every((height) => height < 80), `fields of ${groupFieldHeights} px`);
  await press(`${EDITOR} .attributes-field`);
  await shown(`${OVERRIDE_EDITOR} [data-field="Health"]`);
  assert.deepEqual(await pastTheScreen(OVERRIDE_EDITOR), []);
  const override = await app.session.executeSync(`
    const editor = [...document.querySelectorAll(arguments[0])].find((e) => e.getClientRects().length > 0);
    const inputs = [...editor.querySelectorAll('.range-number-field input')].map((e) => e.getBoundingClientRect().width);
    return { width: editor.getBoundingClientRect().width, narrowestRangeInput: Math.min(...inputs) };`, [OVERRIDE_EDITOR]);
  assert.equal(override.width, PHONE_WIDTH - 20);
  assert.ok(override.narrowestRangeInput >= 60, `range inputs ${override.narrowestRangeInput} px wide`);
  await press(`${OVERRIDE_EDITOR} [data-field="Health"] .el-checkbox`);
  await typeNumber(app, `${OVERRIDE_EDITOR} [data-field="Health"]`, 500);
  await press(`${OVERRIDE_EDITOR} .override-save`);
  await dialogGone(OVERRIDE_EDITOR);
  await press(`${EDITOR} .template-editor-save`);
  await dialogGone(EDITOR);
  await messageShown('事件已添加', 2);

  // "取消" closes the editor without adding anything.
  await press('.event-add');
  await pickOption(app, `${EDITOR} .template-editor-type`, '天降阳光');
  await press(`${EDITOR} .template-editor-cancel`);
  await dialogGone(EDITOR);

  await openPage(app, 'tutorial');
  await press('.tutorial-item .condition-add');
  await saveFromEditor('收集阳光', { Num: 150 });
  await messageShown('触发条件已添加', 1);

  await openPage(app, 'packet');
  await press('.round-group[data-round="1"] .round-event-add');
  await saveFromEditor('传送带暂停');
  await messageShown('事件添加成功', 1);
  await press('.weight-edit');
  await shown('.weight-card-dialog .weight-card-weight');
  assert.deepEqual(await pastTheScreen('.weight-card-dialog'), []);
  await typeNumber(app, '.weight-card-dialog .weight-card-weight', 7);
  await press('.weight-card-dialog .weight-card-save');
  await dialogGone('.weight-card-dialog');

  await openPage(app, 'wave');
  await press('.wave-event-add');
  await saveFromEditor('恢复小推车');
  await shown('.wave-events__list .entry-item');

  const saved = await saveAs(app, { name: 'phone-saved.json' });
  assert.deepEqual(saved.Event.EventReady, [
    { EventName: 'LockCards', Value: { Time: 10 } },
    { EventName: 'SpawnZombie', Value: { Zombie: 'ZombieNormal', Num: 1, Line: -1, Override: { Health: 500 } } },
  ]);
  assert.deepEqual(saved.Tutorial.Step[0].Condition, [{ Name: 'CollectSun', Data: { Num: 150 } }]);
  assert.deepEqual(saved.PacketBank.ConveyorPreset.WaveEvent[1], [{ EventName: 'ConveyorPause', Value: { Time: 5 } }]);
  assert.equal(saved.PacketBank.ConveyorPreset.Packet[0].Weight, 7);
  assert.deepEqual(saved.WaveManager.Wave[0].Event, [{ EventName: 'RestoreMowers' }]);
});
