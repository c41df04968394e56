// Helpers for driving the editor's page: waiting for the layout, clicking, reading texts and
// the messages it shows. Every helper runs a small script in the page through WebDriver.

import { WINDOW_TITLE } from './app.mjs';
import { WAIT_LIMIT_MS } from './limits.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** Polls `script` (a function body returning a value) until it returns something truthy. */
export async function waitFor(app, script, args = [], { timeoutMs = WAIT_LIMIT_MS, what = script } = {}) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const value = await app.session.executeSync(script, args).catch(() => undefined);
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for: ${what}`);
    await sleep(50);
  }
}

/** Waits until the layout has finished mounting, then records every message it shows. */
export async function waitForLayout(app) {
  await waitFor(app, `return document.querySelector('[data-ready="true"]') !== null`, [], {
    what: 'the layout to finish mounting',
  });
  await app.session.executeSync(`
    window.__shownMessages = [];
    const seen = new WeakSet();
    const collect = () => document.querySelectorAll('.el-message').forEach((box) => {
      if (seen.has(box)) return;
      seen.add(box);
      const type = [...box.classList].find((name) => name.startsWith('el-message--'))?.slice(12);
      const text = box.querySelector('.el-message__content')?.textContent ?? '';
      window.__shownMessages.push({ type, text, top: box.style.top });
    });
    new MutationObserver(collect).observe(document.body, { childList: true, subtree: true });`);
}

/** The messages shown since the layout was ready: [{type, text}]. */
export function shownMessages(app) {
  return app.session.executeSync('return window.__shownMessages ?? []');
}

/** Waits for a message with this text and returns its type. */
export async function waitForMessage(app, text) {
  return (await waitForShownMessage(app, text)).type;
}

/** Waits for a message with this text: {type, text, top}. */
export function waitForShownMessage(app, text) {
  return waitFor(
    app,
    `return (window.__shownMessages ?? []).find((m) => m.text === arguments[0]) ?? null`,
    [text],
    { what: `the message "${text}"` },
  );
}

/** Clicks the first shown element matching `selector` (and holding exactly `text`, when given). */
export async function click(app, selector, text) {
  await waitFor(
    app,
    `const [selector, text] = arguments;
     const element = [...document.querySelectorAll(selector)]
       .find((candidate) => candidate.getClientRects().length > 0
         && (text == null || candidate.textContent.trim() === text));
     if (!element) return false;
     element.click();
     return true;`,
    [selector, text ?? null],
    { what: `${selector}${text === undefined ? '' : ` "${text}"`} to click` },
  );
}

/** Waits until exactly `count` elements matching `selector` are shown (0: until none is). */
export function waitForCount(app, selector, count) {
  return waitFor(
    app,
    'return [...document.querySelectorAll(arguments[0])].filter((e) => e.getClientRects().length > 0).length === arguments[1]',
    [selector, count],
    { what: `${count} × ${selector}` },
  );
}

/** The trimmed text of the first element matching `selector`, or null. */
export function textOf(app, selector) {
  return app.session.executeSync(
    'const element = document.querySelector(arguments[0]); return element ? element.textContent.trim() : null;',
    [selector],
  );
}

/** Waits until the first element matching `selector` reads `text`. */
export function waitForText(app, selector, text) {
  return waitFor(
    app,
    'const element = document.querySelector(arguments[0]); return element?.textContent.trim() === arguments[1];',
    [selector, text ?? null],
    { what: `${selector} to read "${text}"` },
  );
}

/** Sends a key press to the document, as the webview would. */
export function pressKey(app, { key, ctrlKey = false, shiftKey = false }) {
  return app.session.executeSync(
    `const event = new KeyboardEvent('keydown', { ...arguments[0], bubbles: true, cancelable: true });
     document.dispatchEvent(event);
     return event.defaultPrevented;`,
    [{ key, ctrlKey, shiftKey }],
  );
}

/**
 * Asks the host to close the window, as the title bar's close button does. The driver's answer
 * may be lost when the window closes meanwhile; wait for what the request should bring about.
 */
export async function requestClose(app) {
  await app.session.executeSync(`window.hostBridge.invoke('plugin:window|close');`).catch(() => {});
}

// The message box's drivers live with the other widgets' (widgets.mjs).
export { answerConfirm } from './widgets.mjs';

/** Waits until the stand-in dialogs have been asked `count` times; returns the record. */
export async function waitForRecord(app, count) {
  const deadline = Date.now() + WAIT_LIMIT_MS;
  for (;;) {
    const record = app.record();
    if (record.length >= count) return record;
    if (Date.now() > deadline) throw new Error(`expected ${count} dialog requests, got ${JSON.stringify(record)}`);
    await sleep(50);
  }
}

/** Waits until the program's window is gone from the display. */
export async function waitForWindowGone(app) {
  const deadline = Date.now() + WAIT_LIMIT_MS;
  for (;;) {
    const windows = await app.windowsOnDisplay();
    if (!windows.some((window) => window.title === WINDOW_TITLE)) return;
    if (Date.now() > deadline) throw new Error('the window did not close');
    await sleep(100);
  }
}

export { sleep };

/** Presses and releases the mouse on an element, as a real click outside a dialog does. */
export function clickWithMouse(app, selector) {
  return waitFor(
    app,
    `const element = [...document.querySelectorAll(arguments[0])].find((e) => e.getClientRects().length > 0);
     if (!element) return false;
     for (const type of ['mousedown', 'mouseup', 'click']) {
       element.dispatchEvent(new MouseEvent(type, { bubbles: true, cancelable: true, view: window }));
     }
     return true;`,
    [selector],
    { what: `${selector} to click with the mouse` },
  );
}

/**
 * Moves onto the first shown element matching `selector` with Shift held and clicks it, as a
 * designer picking an item up does.
 */
export function shiftClick(app, selector) {
  return waitFor(
    app,
    `const element = [...document.querySelectorAll(arguments[0])].find((e) => e.getClientRects().length > 0);
     if (!element) return false;
     for (const type of ['mouseenter', 'click']) {
       element.dispatchEvent(new MouseEvent(type, { bubbles: type === 'click', cancelable: true, view: window, shiftKey: true }));
     }
     return true;`,
    [selector],
    { what: `${selector} to click with Shift` },
  );
}

/** Whether an element matching `selector` is shown. */
export function isShown(app, selector) {
  return app.session.executeSync(
    'return [...document.querySelectorAll(arguments[0])].some((e) => e.getClientRects().length > 0)',
    [selector],
  );
}

/** The WebDriver reference of the first element matching `selector`. */
export async function elementRef(app, selector) {
  const element = await app.session.command('POST', '/element', { using: 'css selector', value: selector });
  return { 'element-6066-11e4-a52e-4f735466cecf': Object.values(element)[0] };
}

/** Moves the real pointer onto the middle of the element at `selector` and clicks there. */
export async function pointerClick(app, selector) {
  const origin = await elementRef(app, selector);
  const actions = [{ type: 'pointerMove', origin, x: 0, y: 0 }, { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }];
  await app.session.command('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }] });
}

/**
 * Waits for the first shown element matching `selector`, scrolls it to the middle of its view
 * and clicks it with the real pointer (twice for `{ double: true }`), as a person does.
 */
export async function pointerClickShown(app, selector, { double = false } = {}) {
  await waitFor(
    app,
    `const element = [...document.querySelectorAll(arguments[0])].find((e) => e.getClientRects().length > 0);
     element?.scrollIntoView({ block: 'center', inline: 'center' });
     return Boolean(element);`,
    [selector],
    { what: `${selector} to click with the pointer` },
  );
  const found = await app.session.command('POST', '/elements', { using: 'css selector', value: selector });
  const shown = await app.session.executeSync(
    'return [...document.querySelectorAll(arguments[0])].findIndex((e) => e.getClientRects().length > 0)',
    [selector],
  );
  const origin = { 'element-6066-11e4-a52e-4f735466cecf': Object.values(found[shown])[0] };
  const press = [{ type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }];
  const actions = [{ type: 'pointerMove', origin, x: 0, y: 0 }, ...press, ...(double ? press : [])];
  await app.session.command('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }] });
}
