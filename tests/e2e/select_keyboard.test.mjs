// The selects of the start page from the keyboard: Tab reaches each one (drawn closed until
// then), and Enter or ArrowDown opens its list there, as on any Element Plus select.
import { after, before, test } from 'node:test';
import { launchApp } from './harness/app.mjs';
import { KEY, pressKeys } from './harness/keyboard.mjs';
import { waitFor, waitForLayout } from './harness/page.mjs';

let app;
before(async () => {
  app = await launchApp();
  await waitForLayout(app);
});
after(() => app?.close());

/** Focuses what comes before the select at `selector` in the Tab order, then presses Tab. */
async function tabOnto(selector) {
  await waitFor(
    app,
    `const shown = (element) => element.getClientRects().length > 0;
     const fields = [...document.querySelectorAll('input, textarea, button')]
       .filter((element) => shown(element) && !element.disabled && element.tabIndex >= 0);
     const target = document.querySelector(arguments[0] + ' input');
     const index = fields.indexOf(target);
     if (index < 1) return false;
     fields[index - 1].focus();
     return true;`,
    [selector],
    { what: `the field before ${selector}` },
  );
  await pressKeys(app, KEY.tab);
  await waitFor(app, `return document.activeElement === document.querySelector(arguments[0] + ' input[aria-controls]')`, [selector], {
    what: `the focus in the select ${selector}`,
  });
}

const expanded = (selector, state) =>
  waitFor(app, `return document.querySelector(arguments[0] + ' input').getAttribute('aria-expanded') === arguments[1]`, [selector, state], {
    what: `the list of ${selector} ${state === 'true' ? 'open' : 'closed'}`,
  });

for (const [selector, key] of [
  ['.finish-method', 'enter'],
  ['.map-select', 'arrowDown'],
  ['.bgm-select', 'enter'],
]) {
  test(`Tab onto ${selector} and ${key} opens its list`, async () => {
    await tabOnto(selector);
    await pressKeys(app, KEY[key]);
    await expanded(selector, 'true');
    await pressKeys(app, KEY.escape);
    await expanded(selector, 'false');
  });
}
