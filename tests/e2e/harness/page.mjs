// Helpers for driving the editor's page: waiting for the layout, clicking, reading texts and
// the messages it shows. Every helper runs a small script in the page through WebDriver.

import { WINDOW_TITLE } from './app.mjs';
import { WAIT_LIMIT_MS } from './limits.mjs';

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/**
 * Polls `script` (a function body returning a value) until it returns something truthy. A wait
 * that fails says where the last press landed, and what the driver answered when it failed too.
 */
export async function waitFor(app, script, args = [], { timeoutMs = WAIT_LIMIT_MS, what = script } = {}) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    let failed = '';
    const value = await app.session.executeSync(script, args).catch((error) => void (failed = error.message));
    if (value) return value;
    if (Date.now() > deadline) {
      const driver = failed && ` (the driver's last answer: ${failed})`;
      throw new Error(`timed out waiting for: ${what}${driver}; the last press: ${await lastPress(app)}`);
    }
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

/** The key of an element reference in WebDriver's answers. */
export const ELEMENT_KEY = 'element-6066-11e4-a52e-4f735466cecf';

// The driver's answers when it pressed nothing: the element was replaced or left the page, or the
// driver found something over its press point a moment after the page's own look. Such a press
// is made again; a press the driver made is never made again.
const REFUSED = /stale element reference|element click intercepted|element not interactable|no such element|move target out of bounds/;

// Page-side: notes every press from now on (once per page), so that the harness can tell whether
// a press reached the element it was aimed at, and a failing wait where the last press landed.
// A press reaches its element only on it or inside it, or on what lay at the press point inside
// it when the page looked: one on a box around it (a list around an option, the page's
// background) landed beside it. Whether it did is settled as the event sets out, on the path it
// takes then: the element may leave the page at once (a stand-in giving way to its control), and
// a press that landed on it still counts. Whether the element was disabled is noted as the first
// event comes, before the page answers it (a save button turning busy at its own click was
// pressed all the same), and so is that event's path and whether the element had left the page
// already (a stand-in that gave way as the pointer came, before the press). `aim` tells the press
// apart from those before it and from a new page. A press only keeps references: describing
// elements costs nothing until a failure asks.
const WATCH_PRESSES = `
  if (!window.__presses) {
    window.__presses = { aim: null, aimedAt: null, under: null, point: null, disabled: false, reached: false, first: null, last: null };
    for (const type of ['pointerdown', 'mousedown', 'click']) {
      window.addEventListener(type, (event) => {
        const presses = window.__presses;
        const { aimedAt, under } = presses;
        const target = event.target;
        const path = event.composedPath();
        if (aimedAt && !presses.first) presses.first = { path, goneBefore: !aimedAt.isConnected };
        if (aimedAt && (path.includes(aimedAt) || target === under)) {
          if (!presses.reached) presses.disabled ||= aimedAt.closest(':disabled') !== null;
          presses.reached = true;
        }
        presses.last = { type, target, x: event.clientX, y: event.clientY, aimedAt, reached: presses.reached };
      }, true);
    }
  }`;

// Page-side: describes an element for a failure's message.
const DESCRIBE = `
  const describe = (element) => element instanceof Element
    ? \`\${element.tagName.toLowerCase()}\${[...element.classList].map((name) => '.' + name).join('')} "\${element.textContent.trim().slice(0, 30)}"\`
    : String(element);`;

const DESCRIBE_LAST_PRESS = `${WATCH_PRESSES}${DESCRIBE}
  const { last, aimedAt, point } = window.__presses;
  if (!last) return aimedAt ? \`no event of the press aimed at \${point} on \${describe(aimedAt)} reached the page\` : 'none reached the page';
  const beside = last.aimedAt && !last.reached ? \`, not on \${describe(last.aimedAt)}\` : '';
  return \`\${last.type} on \${describe(last.target)} at \${last.x},\${last.y}\${beside}\`;`;

/** Where the last press landed, as the page saw it (for a failure to tell). */
export async function lastPress(app) {
  let timer;
  const untold = new Promise((resolve) => (timer = setTimeout(resolve, TELL_WITHIN_MS, 'the page did not tell')));
  const told = app.session.executeSync(DESCRIBE_LAST_PRESS).catch((error) => `the page did not tell (${error.message})`);
  try {
    return await Promise.race([told, untold]);
  } finally {
    clearTimeout(timer);
  }
}

// A failure's report does not wait on a driver that stopped answering.
const TELL_WITHIN_MS = 5000;

/**
 * Page-side: runs `script` (a function body) on the arguments but the last and answers what it
 * answers, except an element that a press would miss: one moving (it or a box around it in a
 * running transition, as a drawer sliding in or options unfolding, or elsewhere than at the last
 * look, as options scrolled to the chosen one), or one whose press point lies on anything but
 * itself or what it holds (a closing mask, a popper fading out, or a box around it showing
 * through where it lets presses pass): false until it stands still and nothing covers it. The
 * press point is the middle of the element's part in view (as the driver presses it), moved by
 * the last argument's {offset: {x, y}}. The element answered is the one the next press aims at,
 * as that argument's `aim`.
 */
const pressable = (script) => `
  ${WATCH_PRESSES}${DESCRIBE}
  const { offset, aim } = arguments[arguments.length - 1];
  window.__notPressable = 'not found';
  const found = (function () { ${script} }).apply(null, [...arguments].slice(0, -1));
  if (!(found instanceof Element)) return found;
  const moving = (animation) => animation.playState === 'running' && animation.effect?.getTiming().iterations !== Infinity;
  for (let box = found; box; box = box.parentElement) {
    const animation = box.getAnimations().find(moving);
    window.__notPressable = animation && \`\${box.className}: \${animation.animationName ?? animation.transitionProperty}\`;
    if (animation) return false;
  }
  // Brought into view as the driver brings it before pressing.
  found.scrollIntoView({ block: 'nearest', inline: 'nearest' });
  const { left, top, right, bottom } = found.getBoundingClientRect();
  const place = [left, top, right, bottom].join();
  const lastPlaces = (window.__lastPlaces ??= new WeakMap());
  window.__notPressable = \`moved to \${place}\`;
  if (lastPlaces.get(found) !== place) {
    lastPlaces.set(found, place);
    return false;
  }
  const x = Math.floor((Math.max(left, 0) + Math.min(right, innerWidth)) / 2) + offset.x;
  const y = Math.floor((Math.max(top, 0) + Math.min(bottom, innerHeight)) / 2) + offset.y;
  const under = document.elementFromPoint(x, y);
  if (!under || !found.contains(under)) {
    window.__notPressable = \`\${describe(under)} lies at its press point \${x},\${y}\`;
    return false;
  }
  const disabled = found.closest(':disabled') !== null;
  Object.assign(window.__presses, { aim, aimedAt: found, under, point: \`\${x},\${y}\`, disabled, reached: false, first: null, last: null });
  return found;`;

/**
 * Page-side: what came of the press aimed by `script` (run on the arguments but the last, which
 * is {aim, expectDisabled}: the press and whether the test expects its element disabled):
 * 'reached', 'missed', 'removed' (missed, and the element left the page), 'removedBefore' (the
 * same, gone before the press came), 'disabled' (the browser gives a disabled control no click),
 * 'enabled' (expected disabled, it is not) or 'replaced' (another page: whether the press came
 * cannot be told). An element gone before the press came is followed to what `script` finds now
 * in its place, when the press landed there: a stand-in that gave way to its control as the
 * pointer came (a pointer that moves in before it presses), whose control took the press.
 */
const pressOutcome = (script) => `
  const { aim, expectDisabled } = arguments[arguments.length - 1];
  const presses = window.__presses;
  if (presses?.aim !== aim) return 'replaced';
  let { aimedAt, reached, disabled } = presses;
  const goneBefore = !reached && !aimedAt.isConnected && presses.first?.goneBefore;
  if (goneBefore) {
    const inPlace = (function () { ${script} }).apply(null, [...arguments].slice(0, -1));
    if (inPlace instanceof Element && presses.first.path.includes(inPlace)) {
      aimedAt = inPlace;
      reached = true;
      disabled = inPlace.closest(':disabled') !== null;
    }
  }
  // One disabled between the page's look and the press may have had no event at all.
  disabled ||= !reached && aimedAt.isConnected && aimedAt.closest(':disabled') !== null;
  if (disabled) return expectDisabled ? 'reached' : 'disabled';
  if (expectDisabled) return 'enabled';
  if (reached) return 'reached';
  return aimedAt.isConnected ? 'missed' : goneBefore ? 'removedBefore' : 'removed';`;

const LEFT_THE_PAGE = { removed: ', which then left the page', removedBefore: ', which had left the page before it came' };

/**
 * Null when the press `aim` aimed by `script` on `args` just reached its element (or, for a test
 * that expects it disabled, met it disabled), else why not and where it landed. The driver
 * answers once the page has handled the press; a slow page gets a moment more. A look that fails
 * tells nothing, so it never counts as reached: when no look says so in time, the press failed.
 */
async function pressMissed(app, script, args, aim, expectDisabled) {
  const deadline = Date.now() + PRESS_SEEN_WITHIN_MS;
  for (;;) {
    let failed = '';
    const outcome = await app.session
      .executeSync(pressOutcome(script), [...args, { aim, expectDisabled }])
      .catch((error) => void (failed = error.message));
    if (outcome === 'reached') return null;
    // A new page forgot the press, and a disabled element stays so: neither is worth waiting on.
    if (outcome === 'replaced') return 'was not seen to reach it: the page was replaced meanwhile';
    if (outcome === 'disabled') {
      return `met it disabled, and the browser gives a disabled control no click (a test that presses one on purpose says so: expectDisabled); the last press: ${await lastPress(app)}`;
    }
    if (outcome === 'enabled') return `was to meet it disabled, but it is not: ${await lastPress(app)}`;
    if (Date.now() > deadline) {
      const unanswered = failed && ` (the page did not answer whether it came: ${failed})`;
      const left = LEFT_THE_PAGE[outcome] ?? '';
      return `reached nothing of it${left}: ${await lastPress(app)}${unanswered}`;
    }
    await sleep(50);
  }
}

// Tells each press from those before it, also on a page that forgot them.
let aims = 0;

const PRESS_SEEN_WITHIN_MS = 1000;

/** Presses the element `id` as WebDriver's Element Click does: onto its middle, down and up. */
const elementClick = (app, id) => app.session.command('POST', `/element/${id}/click`, {});

/**
 * Polls `script` (a function body) until it answers an element that stands still with nothing
 * over its press point, which it then presses once with `press` (by default WebDriver's Element
 * Click, as a person clicks: the pointer moves onto the element's middle, presses and releases);
 * `offset` moves the press point. Any other truthy answer is returned unpressed. A press the driver
 * refused pressed nothing: the element is found again and pressed, all within the shared wait. A
 * press that reached nothing of the element (it was lost, or landed on something else, a box
 * around the element included, also when the element left the page afterwards), met it disabled,
 * or whose page was replaced before it was seen to come fails, saying where it landed: a press is
 * never made again, as a lost press is one of the faults the tests are there to catch.
 * `expectDisabled`: the test presses a disabled element on purpose; the press passes only on one.
 */
export async function clickFound(
  app,
  script,
  args = [],
  { what = script, press = elementClick, offset = { x: 0, y: 0 }, expectDisabled = false } = {},
) {
  const deadline = Date.now() + WAIT_LIMIT_MS;
  let refused = '';
  for (;;) {
    const aim = ++aims;
    const found = await app.session.executeSync(pressable(script), [...args, { offset, aim }]).catch(() => undefined);
    const id = found?.[ELEMENT_KEY];
    if (id === undefined && found) return found;
    if (id !== undefined) {
      const refusal = await press(app, id).then(
        () => null,
        (error) => {
          if (!REFUSED.test(error.message)) throw error;
          return error.message;
        },
      );
      if (refusal === null) {
        const missed = await pressMissed(app, script, args, aim, expectDisabled);
        if (missed === null) return found;
        throw new Error(`the press for ${what} ${missed}`);
      }
      refused = ` (the driver's last refusal: ${refusal})`;
    }
    if (Date.now() > deadline) {
      const notPressable = await app.session.executeSync('return window.__notPressable').catch(() => undefined);
      throw new Error(`timed out waiting for: ${what}${refused}${notPressable ? ` (${notPressable})` : ''}; the last press: ${await lastPress(app)}`);
    }
    await sleep(50);
  }
}

/** Page-side helper: the first shown element matching `selector` (holding exactly `text`, when given). */
const FIND_SHOWN = `
  const findShown = (selector, text) => [...document.querySelectorAll(selector)]
    .find((candidate) => candidate.getClientRects().length > 0
      && (text == null || candidate.textContent.trim() === text)) ?? null;`;

/**
 * Clicks the first shown element matching `selector` (and holding exactly `text`, when given);
 * `expectDisabled`: it is disabled, and the test presses it to show that nothing comes of it.
 */
export async function click(app, selector, text, { expectDisabled = false } = {}) {
  await clickFound(app, `${FIND_SHOWN} return findShown(arguments[0], arguments[1]);`, [selector, text ?? null], {
    what: `${selector}${text === undefined ? '' : ` "${text}"`} to click`,
    expectDisabled,
  });
}

/**
 * Presses the first shown element matching `selector` (holding exactly `text`, when given) with
 * the real pointer: it travels onto the element's middle in `travelMs`, presses, holds for
 * `holdMs` and releases (a tap on a touch screen lands and presses at once: travel 0); `offset`
 * moves the press from the element's middle, in pixels. An element replaced before the press is
 * found again (see clickFound, also for `expectDisabled`).
 */
export async function pointerPress(
  app,
  selector,
  text,
  { travelMs = 0, holdMs = 0, offset = { x: 0, y: 0 }, double = false, expectDisabled = false } = {},
) {
  const x = Math.round(offset.x);
  const y = Math.round(offset.y);
  const press = [{ type: 'pointerDown', button: 0 }, { type: 'pause', duration: holdMs }, { type: 'pointerUp', button: 0 }];
  const actions = (id) => [
    { type: 'pointerMove', origin: { [ELEMENT_KEY]: id }, x, y, duration: travelMs },
    ...press,
    ...(double ? press : []),
  ];
  await clickFound(app, `${FIND_SHOWN} return findShown(arguments[0], arguments[1]);`, [selector, text ?? null], {
    what: `${selector}${text === undefined ? '' : ` "${text}"`} to press`,
    offset: { x, y },
    expectDisabled,
    press: (_, id) =>
      app.session.command('POST', '/actions', {
        actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: actions(id) }],
      }),
  });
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

/**
 * Moves the real pointer onto the middle of the element at `selector` and clicks there (twice for
 * `{ double: true }`; `{ expectDisabled: true }` for a disabled one, see clickFound).
 */
export const pointerClick = (app, selector, options) => pointerPress(app, selector, undefined, options);
