// The start page's number inputs (and selects) are drawn until first reached: each shows the same
// pixels as the real widget, and the mouse and the keyboard work on it from the first touch.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launchApp } from './harness/app.mjs';
import { elementRef, pointerClick, waitFor, waitForLayout } from './harness/page.mjs';

const KEYS = { Tab: '\uE004', ArrowUp: '\uE013' };

let app;
before(async () => {
  app = await launchApp();
  await waitForLayout(app);
});
after(() => app?.close());

/** The widget at `selector` as a PNG image. */
async function picture(selector) {
  const id = Object.values(await elementRef(app, selector))[0];
  return app.session.elementScreenshot(id);
}

const inputValue = (selector) => app.session.executeSync(`return document.querySelector(arguments[0] + ' input').value`, [selector]);

/** Marks the drawn widget's input at `selector`, so that its replacement by the real one can be awaited. */
const markDrawn = (selector) => app.session.executeSync(`document.querySelector(arguments[0] + ' input').dataset.drawn = ''`, [selector]);
const replaced = (selector) =>
  waitFor(app, `return !document.querySelector(arguments[0] + ' input').hasAttribute('data-drawn')`, [selector], {
    what: `the real input at ${selector}`,
  });

function keys(...names) {
  const actions = names.flatMap((name) => {
    const value = KEYS[name] ?? name;
    return [
      { type: 'keyDown', value },
      { type: 'keyUp', value },
    ];
  });
  return app.session.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
}

for (const selector of ['.sun-interval', '.bgm-select']) {
  test(`the drawn ${selector} shows the pixels of the real widget`, async () => {
    const drawn = await picture(selector);
    await markDrawn(selector);
    await app.session.executeSync(`document.querySelector(arguments[0] + ' input').dispatchEvent(new PointerEvent('pointerover', { bubbles: true }))`, [
      selector,
    ]);
    await replaced(selector);
    assert.ok(drawn.equals(await picture(selector)), 'the same image before and after');
  });
}

test('a mouse click on "+" of a drawn input steps it once', async () => {
  const before = Number(await inputValue('.sun-begin'));
  await markDrawn('.sun-begin');
  await pointerClick(app, '.sun-begin .el-input-number__increase');
  await replaced('.sun-begin');
  await waitFor(app, `return document.querySelector('.sun-begin input').value === arguments[0]`, [String(before + 25)], {
    what: `${before + 25} in .sun-begin`,
  });
  assert.equal(await inputValue('.sun-begin'), String(before + 25), 'one step only');
});

test('Tab onto a drawn input, and what is typed replaces its value in the real one', async () => {
  await markDrawn('.sun-count');
  await app.session.executeSync(`document.querySelector('.sun-interval input').focus()`);
  await keys('Tab');
  await replaced('.sun-count');
  await waitFor(app, `return document.activeElement === document.querySelector('.sun-count input')`, [], { what: 'the focus in .sun-count' });
  await keys('3', '5', 'ArrowUp', 'Tab');
  assert.equal(await inputValue('.sun-count'), '36');
});
