// The selects of the start page from the keyboard: Tab reaches each one (drawn closed until
// then), and Enter or ArrowDown opens its list there, as on any Element Plus select.
import { after, before, test } from 'node:test';
import { launchApp } from './harness/app.mjs';
import { waitFor, waitForLayout } from './harness/page.mjs';

const KEYS = { Tab: '\uE004', Enter: '\uE007', ArrowDown: '\uE015', Escape: '\uE00C' };

let app;
before(async () => {
  app = await launchApp();
  await waitForLayout(app);
});
after(() => app?.close());

/** Presses and releases `key` as the keyboard does, on whatever has the focus. */
function press(key) {
  const value = KEYS[key];
  return app.session.command('POST', '/actions', {
    actions: [{ type: 'key', id: 'keyboard', actions: [{ type: 'keyDown', value }, { type: 'keyUp', value }] }],
  });
}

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
  await press('Tab');
  await waitFor(app, `return document.activeElement === document.querySelector(arguments[0] + ' input[aria-controls]')`, [selector], {
    what: `the focus in the select ${selector}`,
  });
}

const expanded = (selector, state) =>
  waitFor(app, `return document.querySelector(arguments[0] + ' input').getAttribute('aria-expanded') === arguments[1]`, [selector, state], {
    what: `the list of ${selector} ${state === 'true' ? 'open' : 'closed'}`,
  });

for (const [selector, key] of [
  ['.finish-method', 'Enter'],
  ['.map-select', 'ArrowDown'],
  ['.bgm-select', 'Enter'],
]) {
  test(`Tab onto ${selector} and ${key} opens its list`, async () => {
    await tabOnto(selector);
    await press(key);
    await expanded(selector, 'true');
    await press('Escape');
    await expanded(selector, 'false');
  });
}
