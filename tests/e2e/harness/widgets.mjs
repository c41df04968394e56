// Drivers for the Element Plus widgets the pages are built from. Each finds its widget by a
// selector (the widget's own root or any element around it), acts as a user would through the
// widget's own events, and waits until the widget shows the result.
//
//   await pickOption(app, '.zombie-select', '普通僵尸');
//   await typeNumber(app, '.flag-interval', 5);
//   await switchTab(app, '波次 2');
//   await setSwitch(app, '.fog-switch', true);
//   await typeText(app, '.level-name', '夜晚');
//   await confirmBox(app);   // or cancelBox(app), answerConfirm(app, '删除')
import { elementPlus } from './layout.mjs';
import { clickFound, ELEMENT_KEY, waitFor } from './page.mjs';

// Page-side helper: the first shown element matching `selector` that is, or holds, a `widget`.
const FIND_WIDGET = `
  const shown = (element) => element.getClientRects().length > 0;
  const findWidget = (selector, widget) => {
    for (const candidate of document.querySelectorAll(selector)) {
      const found = candidate.matches(widget) ? candidate : candidate.querySelector(widget);
      if (found && shown(found)) return found;
    }
    return null;
  };`;

// Page-side helper: the select at `selector` and its option labelled `label` (null until rendered).
const FIND_OPTION = `${FIND_WIDGET}
  const findOption = (selector, label) => {
    const select = findWidget(selector, '.el-select');
    if (!select) return { select: null, option: null };
    const list = document.getElementById(select.querySelector('input').getAttribute('aria-controls'));
    const option = [...(list?.querySelectorAll('.el-select-dropdown__item') ?? [])]
      .find((item) => item.textContent.trim() === label) ?? null;
    return { select, option };
  };`;

/**
 * Chooses the option labelled `label` in the select at `selector` (in a multiple select: adds
 * it, unless chosen already). Element Plus renders the options in a popper moved to the end of
 * the body, found through the input's aria-controls. `shows`: the option the select holds
 * afterwards when the page answers the choice with another one (a choice that clears the field
 * and brings the next value up).
 */
export async function pickOption(app, selector, label, { shows = label } = {}) {
  // One click opens the options: a second one, before the first has shown, would close them.
  await clickFound(
    app,
    `${FIND_OPTION}
     const { select } = findOption(arguments[0], arguments[1]);
     if (!select) return false;
     return select.querySelector('input').getAttribute('aria-expanded') === 'true' || select.querySelector('.el-select__wrapper');`,
    [selector, label],
    { what: `the select ${selector}` },
  );
  const outcome = await clickOption(app, selector, label);
  if (outcome === 'disabled') {
    await closeOptions(app, selector);
    throw new Error(`the option "${label}" of ${selector} is disabled`);
  }
  await waitFor(app, OPTION_CHOSEN, [selector, shows], { what: `the option "${shows}" of ${selector} to be chosen` }).catch(
    async (error) => {
      throw new Error(`${error.message} (the select: ${JSON.stringify(await selectState(app, selector))})`);
    },
  );
  // A single select closes by itself; a multiple one stays open over what lies below it.
  await closeOptions(app, selector);
}

const OPTION_CHOSEN = `${FIND_OPTION}
  const { option } = findOption(arguments[0], arguments[1]);
  return option?.getAttribute('aria-selected') === 'true';`;

/**
 * Presses the option once it shows in the open list: answers 'disabled' for a disabled one,
 * 'kept' for one a multiple select holds already, else the option pressed.
 */
function clickOption(app, selector, label) {
  return clickFound(
    app,
    `${FIND_OPTION}
     const { select, option } = findOption(arguments[0], arguments[1]);
     if (!option || select.querySelector('input').getAttribute('aria-expanded') !== 'true') return false;
     if (option.classList.contains('is-disabled')) return 'disabled';
     const multiple = option.closest('.el-select-dropdown').classList.contains('is-multiple');
     return multiple && option.getAttribute('aria-selected') === 'true' ? 'kept' : option;`,
    [selector, label],
    { what: `the option "${label}" of ${selector}` },
  );
}

/** What a select shows and offers, for a failure to tell. */
function selectState(app, selector) {
  return app.session
    .executeSync(
      `${FIND_WIDGET}
       const select = findWidget(arguments[0], '.el-select');
       if (!select) return 'not shown';
       const input = select.querySelector('input');
       const list = document.getElementById(input.getAttribute('aria-controls'));
       return {
         shows: select.querySelector('.el-select__selected-item, .el-select__placeholder')?.textContent.trim(),
         expanded: input.getAttribute('aria-expanded'),
         chosen: [...(list?.querySelectorAll('.el-select-dropdown__item[aria-selected="true"]') ?? [])].map((item) => item.textContent.trim()),
       };`,
      [selector],
    )
    .catch((error) => error.message);
}

/** Closes the options of the select at `selector`, as Escape in the select does, and waits until they are gone. */
async function closeOptions(app, selector) {
  const input = `${FIND_WIDGET} const input = findWidget(arguments[0], '.el-select')?.querySelector('input');`;
  if (await app.session.executeSync(`${input} return input?.getAttribute('aria-expanded') === 'true';`, [selector])) {
    const found = await app.session.executeSync(`${input} return input;`, [selector]);
    await app.session.command('POST', `/element/${found[ELEMENT_KEY]}/value`, { text: '\uE00C' });
  }
  await waitFor(app, `${input} return input?.getAttribute('aria-expanded') !== 'true';`, [selector], {
    what: `the options of ${selector} to close`,
  });
}

/**
 * Types `value` into the number input at `selector` and commits it as leaving the field does;
 * answers the text the field shows afterwards (after its rounding and limits).
 */
export async function typeNumber(app, selector, value) {
  await waitFor(
    app,
    `${FIND_WIDGET}
     const [selector, text] = arguments;
     const input = findWidget(selector, '.el-input-number')?.querySelector('input');
     if (!input) return false;
     input.focus();
     Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, text);
     input.dispatchEvent(new Event('input', { bubbles: true }));
     input.dispatchEvent(new Event('change', { bubbles: true }));
     input.blur();
     return true;`,
    [selector, String(value)],
    { what: `the number input ${selector}` },
  );
  // A later script runs after Vue has drawn the committed value.
  return app.session.executeSync(
    `${FIND_WIDGET} return findWidget(arguments[0], '.el-input-number').querySelector('input').value;`,
    [selector],
  );
}

/** Shows the tab labelled `label` (in the tabs at `within`, when given) and waits until it is active. */
export async function switchTab(app, label, { within = 'body' } = {}) {
  const script = (act) => `
    const [within, label] = arguments;
    const tab = [...document.querySelectorAll(within)]
      .flatMap((root) => [...root.querySelectorAll('.el-tabs__item')])
      .find((item) => item.getClientRects().length > 0 && item.textContent.trim() === label);
    if (!tab) return false;
    ${act ? 'return tab.classList.contains("is-active") || tab;' : 'return tab.classList.contains("is-active");'}`;
  await clickFound(app, script(true), [within, label], { what: `the tab "${label}"` });
  await waitFor(app, script(false), [within, label], { what: `the tab "${label}" to become active` });
}

/** Turns the switch at `selector` on (true) or off (false), unless it already is. */
export async function setSwitch(app, selector, on) {
  const script = (act) => `
    ${FIND_WIDGET}
    const [selector, on] = arguments;
    const toggle = findWidget(selector, '.el-switch');
    if (!toggle) return false;
    const checked = toggle.classList.contains('is-checked');
    ${act ? "if (toggle.classList.contains('is-disabled')) return 'disabled'; return checked === on || toggle;" : 'return checked === on;'}`;
  if ((await clickFound(app, script(true), [selector, on], { what: `the switch ${selector}` })) === 'disabled') {
    throw new Error(`the switch ${selector} is disabled`);
  }
  await waitFor(app, script(false), [selector, on], { what: `the switch ${selector} to turn ${on ? 'on' : 'off'}` });
}

async function answerBox(app, button, what) {
  await clickFound(
    app,
    `const [selector, text] = arguments;
     const box = [...document.querySelectorAll(selector)].find((candidate) => candidate.getClientRects().length > 0);
     const buttons = [...(box?.querySelectorAll('.el-message-box__btns button') ?? [])];
     const target = typeof text === 'string'
       ? buttons.find((candidate) => candidate.textContent.trim() === text)
       : buttons.find((candidate) => candidate.classList.contains('el-button--primary') === text.primary);
     return target ?? false;`,
    [elementPlus.messageBox, button],
    { what: `${what} of the message box` },
  );
  await waitFor(
    app,
    `return ![...document.querySelectorAll(arguments[0])].some((box) => box.getClientRects().length > 0)`,
    [elementPlus.messageBox],
    { what: 'the message box to close' },
  );
}

/** Clicks the message box's confirming (primary) button and waits until the box is gone. */
export const confirmBox = (app) => answerBox(app, { primary: true }, 'the confirming button');

/** Clicks the message box's cancelling button and waits until the box is gone. */
export const cancelBox = (app) => answerBox(app, { primary: false }, 'the cancelling button');

/** Clicks the message box's button reading `text` ("确定", "取消", …) and waits until the box is gone. */
export const answerConfirm = (app, text) => answerBox(app, text, `the button "${text}"`);

/**
 * Types `text` into the `el-input` (line or text area) at `selector`, replacing what it held, as
 * the keyboard does (an input event, then a change event as leaving the field).
 */
export async function typeText(app, selector, text) {
  await waitFor(
    app,
    `${FIND_WIDGET}
     const [selector, text] = arguments;
     const field = findWidget(selector, 'input, textarea');
     if (!field || field.disabled) return false;
     field.focus();
     field.value = text;
     field.dispatchEvent(new Event('input', { bubbles: true }));
     field.dispatchEvent(new Event('change', { bubbles: true }));
     field.blur();
     return true;`,
    [selector, text],
    { what: `the text field ${selector}` },
  );
}
