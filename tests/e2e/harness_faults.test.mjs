// The harness fails what the end-to-end tests are there to catch, and says what happened: a press
// that the page lost or that landed on something else, a box around its element included
// (instead of pressing again), also when the element left the page afterwards; a press on a
// disabled element that the test did not expect disabled; a press whose page was replaced before
// it was seen to come; and a dialog answer that a test queued but no dialog took.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { launchApp } from './harness/app.mjs';
import { WAIT_LIMIT_MS } from './harness/limits.mjs';
import { click, clickFound, pointerPress, waitFor, waitForLayout } from './harness/page.mjs';
import {
  BUTTON,
  BUTTON_THAT_RELOADS,
  DISABLED_BUTTON,
  OPTION_CLOSED_BY_MASK,
  OPTION_IN_LIST,
  STAND_IN_AS_THE_POINTER_COMES,
  STAND_IN_AT_ITS_CLICK,
  STAND_IN_GIVING_WAY_ELSEWHERE,
} from './harness_faults/press_targets.mjs';

let app;
before(async () => {
  app = await launchApp();
});
after(() => app?.close());

const LOST_PRESSES = [
  {
    name: "WebDriver's Element Click that the page swallows before its elements",
    press: () => click(app, '.target'),
    setUp: `${BUTTON}
      const swallow = (event) => {
        event.stopImmediatePropagation();
        if (event.type === 'click') TYPES.forEach((type) => window.removeEventListener(type, swallow, true));
      };
      const TYPES = ['pointerdown', 'mousedown', 'pointerup', 'mouseup', 'click'];
      TYPES.forEach((type) => window.addEventListener(type, swallow, true));`,
    landed: /reached nothing of it: no event of the press aimed at \d+,\d+ on button\.target "按钮" reached the page/,
  },
  {
    name: 'a pointer press caught by a mask that comes as the pointer arrives',
    press: () => pointerPress(app, '.target'),
    setUp: `${BUTTON}
      window.addEventListener('pointerover', () => {
        const mask = document.createElement('div');
        mask.className = 'mask';
        mask.style.cssText = 'position: fixed; inset: 0; z-index: 4000';
        mask.addEventListener('click', () => mask.remove());
        document.body.append(mask);
      }, { once: true, capture: true });`,
    landed: /reached nothing of it: (pointerdown|mousedown|click) on div\.mask "" at \d+,\d+, not on button\.target "按钮"/,
  },
  {
    name: 'a press that lands on the list around its option, the option moved down as the pointer came',
    press: () => pointerPress(app, '.option'),
    setUp: `${OPTION_IN_LIST}
      option.addEventListener('pointerover', () => (option.style.marginTop = '60px'), { once: true });`,
    landed: /reached nothing of it: (pointerdown|mousedown|click) on ul\.list "选项" at \d+,\d+, not on li\.option "选项"/,
  },
  {
    name: "a press that lands on the page's background, the button slid away as the pointer came",
    press: () => pointerPress(app, '.target'),
    setUp: `${BUTTON}
      document.getElementById('app').style.display = 'none';
      button.addEventListener('pointerover', () => (button.style.left = '700px'), { once: true });`,
    landed: /reached nothing of it: (pointerdown|mousedown|click) on (html|body) "[^"]*" at \d+,\d+, not on button\.target "按钮"/,
  },
  {
    name: "a press on an option that leaves the page, closed by a mask's pointer-down",
    press: () => pointerPress(app, '.option'),
    setUp: OPTION_CLOSED_BY_MASK,
    landed: /reached nothing of it, which then left the page: (pointerdown|mousedown|click) on div\.mask "" at \d+,\d+, not on li\.option "选项"/,
  },
  {
    name: 'a press beside the control that a stand-in gave way to as the pointer came',
    press: () => pointerPress(app, '.target'),
    setUp: STAND_IN_GIVING_WAY_ELSEWHERE,
    landed: /reached nothing of it, which had left the page before it came: (pointerdown|mousedown|click) on (html|body) "[^"]*" at \d+,\d+, not on button\.target "按钮"/,
  },
  {
    name: "WebDriver's Element Click on a disabled button the test did not expect disabled",
    press: () => click(app, '.target'),
    setUp: DISABLED_BUTTON,
    landed: /met it disabled, and the browser gives a disabled control no click/,
  },
  {
    name: 'a pointer press on a disabled button the test did not expect disabled',
    press: () => pointerPress(app, '.target'),
    setUp: DISABLED_BUTTON,
    landed: /met it disabled, and the browser gives a disabled control no click/,
  },
  {
    name: 'a press expecting a disabled button that is not',
    press: () => click(app, '.target', undefined, { expectDisabled: true }),
    setUp: BUTTON,
    clicks: 1,
    landed: /was to meet it disabled, but it is not: (pointerdown|mousedown|click) on button\.target "按钮"/,
  },
  {
    name: 'a press whose page was replaced before it was seen to come',
    press: () =>
      clickFound(app, `return document.querySelector('.target')`, [], {
        what: '.target',
        // The driver's answer comes once the new page is there (as it does when it saw the
        // navigation start in time): what the old page saw of the press is gone with it.
        press: async (_, id) => {
          await app.session.command('POST', `/element/${id}/click`, {});
          await waitFor(app, `return window.__clicks === undefined`, [], { what: 'the page to be replaced' });
        },
      }),
    setUp: BUTTON_THAT_RELOADS,
    clicks: null,
    landed: /was not seen to reach it: the page was replaced meanwhile/,
  },
];

const fresh = async (setUp) => {
  await app.session.command('POST', '/url', { url: 'app://localhost/index.html' });
  await waitForLayout(app);
  await app.session.executeSync(setUp);
};

// `clicks`: what the page counted (a button that is not disabled takes its click; a new page counts none).
for (const { name, press, setUp, landed, clicks = 0 } of LOST_PRESSES) {
  test(`${name} fails the click, saying where it landed, and is not pressed again`, async () => {
    await fresh(setUp);
    await assert.rejects(press(), landed);
    assert.equal(await app.session.executeSync('return window.__clicks'), clicks);
  });
}

const REACHED_PRESSES = [
  { name: "WebDriver's Element Click onto a button", press: () => click(app, '.target'), setUp: BUTTON },
  {
    name: 'a pointer press onto what a button holds',
    press: () => pointerPress(app, '.target'),
    setUp: `${BUTTON}
      button.innerHTML = '<span class="label" style="display: block; height: 100%">按钮</span>';`,
  },
  { name: 'a click onto an option in a list', press: () => click(app, '.option'), setUp: OPTION_IN_LIST },
  {
    name: 'a click onto a stand-in that gives way to its control at its click',
    press: () => click(app, '.target'),
    setUp: STAND_IN_AT_ITS_CLICK,
  },
  {
    name: 'a pointer press onto the control that a stand-in gave way to as the pointer came',
    press: () => pointerPress(app, '.target'),
    setUp: STAND_IN_AS_THE_POINTER_COMES,
  },
  {
    name: 'a click the test expects on a disabled button',
    press: () => click(app, '.target', undefined, { expectDisabled: true }),
    setUp: DISABLED_BUTTON,
    clicks: 0,
  },
  {
    name: 'a pointer press the test expects on a disabled button',
    press: () => pointerPress(app, '.target', undefined, { expectDisabled: true }),
    setUp: DISABLED_BUTTON,
    clicks: 0,
  },
];

for (const { name, press, setUp, clicks = 1 } of REACHED_PRESSES) {
  test(`${name} passes, pressed once`, async () => {
    await fresh(setUp);
    await press();
    assert.equal(await app.session.executeSync('return window.__clicks'), clicks);
  });
}

// The leaves_answers.mjs run starts the program twice and runs four short tests.
const RUN_LIMIT_MS = 4 * WAIT_LIMIT_MS;

test('a test that passed with dialog answers no dialog took fails, naming them', () => {
  const { NODE_TEST_CONTEXT, ...env } = process.env;
  const { stdout, status } = spawnSync(
    process.execPath,
    ['--test', '--test-reporter=tap', fileURLToPath(new URL('./harness_faults/leaves_answers.mjs', import.meta.url))],
    { env, encoding: 'utf8', timeout: RUN_LIMIT_MS },
  );
  assert.notEqual(status, 0, stdout);
  const outcomes = Object.fromEntries(
    stdout.split('# Subtest: ').slice(1).map((part) => [part.slice(0, part.indexOf('\n')), part]),
  );
  const failure = (name) => /not ok \d+/.test(outcomes[name] ?? '') && /error: (.*)/.exec(outcomes[name])[1];
  assert.match(failure('fails before its dialog came'), /the failure of its own/);
  assert.equal(failure('finds no answer left by the test before'), false, 'no answer left to the next test');
  assert.equal(
    failure('passes with one answer taken and one that no dialog took'),
    `'the test queued dialog answers that no dialog took: "DontSave"'`,
  );
  assert.equal(
    failure('passes with an answer queued before a restart'),
    `'the test queued dialog answers that no dialog took: "/before/the/restart.json"'`,
  );
});
