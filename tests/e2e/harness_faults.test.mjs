// The harness fails what the end-to-end tests are there to catch, and says what happened: a press
// that the page lost or that landed on something else, a box around its element included
// (instead of pressing again), and a dialog answer that a test queued but no dialog took.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { launchApp } from './harness/app.mjs';
import { WAIT_LIMIT_MS } from './harness/limits.mjs';
import { click, pointerPress, waitForLayout } from './harness/page.mjs';

let app;
before(async () => {
  app = await launchApp();
});
after(() => app?.close());

// Page-side: a button over the layout that counts its clicks, set up on a fresh page before any
// press, so that the page's own listeners come before the harness's.
const BUTTON = `
  const button = document.createElement('button');
  button.className = 'target';
  button.textContent = '按钮';
  button.style.cssText = 'position: fixed; left: 400px; top: 300px; width: 120px; height: 40px; z-index: 3000';
  window.__clicks = 0;
  button.addEventListener('click', () => window.__clicks++);
  document.body.append(button);`;

// Page-side: an option in a list around it, counting its clicks as the button does.
const OPTION_IN_LIST = `
  const list = document.createElement('ul');
  list.className = 'list';
  list.style.cssText = 'position: fixed; left: 600px; top: 400px; width: 160px; height: 120px; margin: 0; padding: 0; list-style: none; background: white; z-index: 3000';
  const option = document.createElement('li');
  option.className = 'option';
  option.textContent = '选项';
  option.style.cssText = 'height: 30px';
  window.__clicks = 0;
  option.addEventListener('click', () => window.__clicks++);
  list.append(option);
  document.body.append(list);`;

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
];

const fresh = async (setUp) => {
  await app.session.command('POST', '/url', { url: 'app://localhost/index.html' });
  await waitForLayout(app);
  await app.session.executeSync(setUp);
};

for (const { name, press, setUp, landed } of LOST_PRESSES) {
  test(`${name} fails the click, saying where it landed, and is not pressed again`, async () => {
    await fresh(setUp);
    await assert.rejects(press(), landed);
    assert.equal(await app.session.executeSync('return window.__clicks'), 0);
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
];

for (const { name, press, setUp } of REACHED_PRESSES) {
  test(`${name} passes, pressed once`, async () => {
    await fresh(setUp);
    await press();
    assert.equal(await app.session.executeSync('return window.__clicks'), 1);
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
