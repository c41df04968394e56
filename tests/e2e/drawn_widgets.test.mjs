// The start page's number inputs, selects and switches are drawn until first reached: each shows the same
// pixels as the real widget, and the mouse and the keyboard work on it from the first touch. Text
// fields are drawn for good: each shows the pixels of Element Plus's own input put in its place.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { launchApp } from './harness/app.mjs';
import { openPage } from './harness/editor.mjs';
import { KEY, pressKeys } from './harness/keyboard.mjs';
import { click, elementRef, pointerClick, waitFor, waitForLayout } from './harness/page.mjs';
import { pickOption, typeText } from './harness/widgets.mjs';

// Element Plus's and Vue's own builds, to mount the real input beside the drawings; the page's
// own sheets style it. A caret blinks, so none is shown.
const modules = new URL('../../frontend/node_modules/', import.meta.url);
const builds = ['vue/dist/vue.global.prod.js', 'element-plus/dist/index.full.min.js'].map((file) => readFileSync(new URL(file, modules), 'utf8'));

let app;
before(async () => {
  app = await launchApp();
  await waitForLayout(app);
  await app.session.executeSync(
    `for (const code of arguments[0]) {
       const script = document.createElement('script');
       script.textContent = code;
       document.head.append(script);
     }
     const style = document.createElement('style');
     style.textContent = '* { caret-color: transparent !important; }';
     document.head.append(style);`,
    [builds],
  );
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

/** The switch at `selector` as Element Plus's own switch shows it, put in place of the drawing for a picture. */
async function realSwitchPicture(selector) {
  await app.session.executeSync(
    `const drawn = document.querySelector(arguments[0] + ' .el-switch');
     const real = Vue.createApp({ render: () => Vue.h(ElementPlus.ElSwitch, { modelValue: drawn.classList.contains('is-checked') }) });
     const root = real.mount(document.createElement('div')).$el;
     for (const name of drawn.getAttributeNames()) if (name.startsWith('data-v-')) root.setAttribute(name, '');
     drawn.replaceWith(root);
     window.__realSwitch = { drawn, root, real };`,
    [selector],
  );
  await app.session.executeAsync(`requestAnimationFrame(() => setTimeout(arguments[0]))`);
  const shown = await picture(selector);
  await app.session.executeSync(`const { drawn, root, real } = window.__realSwitch;
    root.replaceWith(drawn);
    real.unmount();`);
  return shown;
}

const switchedOn = (selector) => app.session.executeSync(`return document.querySelector(arguments[0] + ' .el-switch').classList.contains('is-checked')`, [selector]);
const switched = (selector, on) =>
  waitFor(app, `return document.querySelector(arguments[0] + ' .el-switch').classList.contains('is-checked') === arguments[1]`, [selector, on], {
    what: `${selector} ${on ? 'on' : 'off'}`,
  });
const nextFrame = () => app.session.executeAsync(`requestAnimationFrame(() => setTimeout(arguments[0]))`);

// Off and on in the default level.
for (const selector of ['.storm-switch', '.mower-switch']) {
  test(`the drawn ${selector} shows the pixels of Element Plus's switch`, async () => {
    const drawn = await picture(selector);
    assert.ok(drawn.equals(await realSwitchPicture(selector)), 'the same image as the real switch');
    assert.equal(await app.session.executeSync(`return document.querySelector(arguments[0] + ' .el-switch') !== null`, [selector]), true);
  });
}

test('a mouse click on a drawn switch flips it once, and the real switch in its place flips it back', async () => {
  const before = await switchedOn('.sun-switch');
  await markDrawn('.sun-switch');
  await pointerClick(app, '.sun-switch .el-switch');
  await replaced('.sun-switch');
  await nextFrame();
  assert.equal(await switchedOn('.sun-switch'), !before, 'flipped once');
  await pointerClick(app, '.sun-switch .el-switch');
  await switched('.sun-switch', before);
});

test('Tab onto a drawn switch, then Space and Enter flip it once each', async () => {
  const before = await switchedOn('.mower-switch');
  await markDrawn('.storm-switch');
  await markDrawn('.mower-switch');
  await app.session.executeSync(`document.querySelector('.storm-switch input').focus()`);
  await replaced('.storm-switch');
  await waitFor(app, `return document.activeElement === document.querySelector('.storm-switch input')`, [], { what: 'the focus in .storm-switch' });
  await pressKeys(app, KEY.tab);
  await replaced('.mower-switch');
  await waitFor(app, `return document.activeElement === document.querySelector('.mower-switch input')`, [], { what: 'the focus in .mower-switch' });
  await pressKeys(app, KEY.space);
  await switched('.mower-switch', !before);
  await nextFrame();
  assert.equal(await switchedOn('.mower-switch'), !before, 'Space flipped it once');
  await pressKeys(app, KEY.enter);
  await switched('.mower-switch', before);
  await nextFrame();
  assert.equal(await switchedOn('.mower-switch'), before, 'Enter flipped it once');
});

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
  await pressKeys(app, KEY.tab);
  await replaced('.sun-count');
  await waitFor(app, `return document.activeElement === document.querySelector('.sun-count input')`, [], { what: 'the focus in .sun-count' });
  await pressKeys(app, '35', KEY.arrowUp, KEY.tab);
  assert.equal(await inputValue('.sun-count'), '36');
});

/** Waits until nothing at `selector` or around it moves: its focus ring fades in, its dialog opens. */
const settled = (selector) =>
  waitFor(
    app,
    `const element = document.querySelector(arguments[0]);
     return !document.getAnimations().some(({ effect, playState }) =>
       playState === 'running' && (effect.target.contains(element) || element.contains(effect.target)));`,
    [selector],
    { what: `${selector} at rest` },
  );

/**
 * Puts Element Plus's input, given `props` and the drawn field's text, in place of the drawn text
 * field at `selector` (with the drawing's own classes and style scopes), and answers a function
 * that puts the drawing back.
 */
async function showRealInput(selector, props, focused) {
  await app.session.executeSync(
    `const [selector, props] = arguments;
     const drawn = document.querySelector(selector);
     const holder = document.createElement('div');
     drawn.after(holder);
     const own = [...drawn.classList].filter((name) => !/^(el-|is-)/.test(name));
     const size = /\bel-input--(\w+)/.exec(drawn.className)?.[1];
     const modelValue = drawn.querySelector('input, textarea').value;
     const real = Vue.createApp({ render: () => Vue.h(ElementPlus.ElInput, { ...props, size, modelValue, class: own }) });
     real.mount(holder);
     const root = holder.firstElementChild;
     for (const name of drawn.getAttributeNames()) if (name.startsWith('data-v-')) root.setAttribute(name, '');
     drawn.replaceWith(root);
     window.__realInput = { drawn, root, holder, real };`,
    [selector, props],
  );
  // It listens for focus once its first render has settled.
  if (focused) await focus(selector);
  // Element Plus sizes a growing text area once mounted, and once more when first laid out.
  if (props.autosize)
    await waitFor(app, `const area = document.querySelector(arguments[0] + ' textarea'); return area.style.height !== '' && area.style.overflowY === ''`, [selector], {
      what: `the real text area at ${selector} sized`,
    });
  await app.session.executeAsync(`requestAnimationFrame(() => setTimeout(arguments[0]))`);
  await settled(selector);
  return () =>
    app.session.executeSync(`const { drawn, root, holder, real } = window.__realInput;
      root.replaceWith(drawn);
      holder.append(root);
      real.unmount();`);
}

// Focus without scrolling: a field scrolled under the page's header shows the header.
const focus = (selector) =>
  app.session.executeSync(`document.querySelector(arguments[0] + ' input, ' + arguments[0] + ' textarea').focus({ preventScroll: true })`, [selector]);

async function expectDrawnAsReal(selector, props, { focused = false } = {}) {
  await app.session.executeSync(`document.querySelector(arguments[0]).scrollIntoView({ block: 'center' })`, [selector]);
  if (focused) await focus(selector);
  await settled(selector);
  const drawn = await picture(selector);
  const putBack = await showRealInput(selector, props, focused);
  const real = await picture(selector);
  await putBack();
  if (!drawn.equals(real)) {
    const name = selector.replace(/\W+/g, '-');
    writeFileSync(join(process.env.VORLA_E2E_ARTIFACTS, `drawn${name}.png`), drawn);
    writeFileSync(join(process.env.VORLA_E2E_ARTIFACTS, `real${name}.png`), real);
  }
  assert.ok(drawn.equals(real), `the drawn ${selector} shows the pixels of Element Plus's input`);
  await app.session.executeSync(`document.activeElement?.blur()`);
}

const LINE = { placeholder: '玩家看到的关卡显示名称' };
const GROWING = { type: 'textarea', autosize: { minRows: 1 }, placeholder: '关卡进入时的描述文本' };
const LINES = '第一行\n第二行\n' + '一行长得要折起来的文本，'.repeat(12);

test('a drawn line shows the pixels of the real one, focused or not', async () => {
  await typeText(app, '.level-name', '第一关');
  await expectDrawnAsReal('.level-name', LINE);
  await expectDrawnAsReal('.level-name', LINE, { focused: true });
  await typeText(app, '.level-name', '');
  await expectDrawnAsReal('.level-name', LINE);
});

for (const [what, text] of [
  ['one line', '一行描述'],
  ['several lines, one of them folded', LINES],
  ['its placeholder', ''],
  ['a last empty line', '描述\n'],
]) {
  test(`a growing text area with ${what} has the height and the pixels of the real one`, async () => {
    await typeText(app, '.level-description', text);
    await expectDrawnAsReal('.level-description', GROWING);
    await expectDrawnAsReal('.level-description', GROWING, { focused: true });
  });
}

test('a growing text area dragged taller pushes what follows down, and typing gives the height back to its text', async () => {
  await typeText(app, '.level-description', '一行描述');
  const boxes = () =>
    app.session.executeSync(
      `const area = document.querySelector('.level-description textarea').getBoundingClientRect();
       const card = document.querySelector('.level-description').closest('.section-card').getBoundingClientRect();
       return { area: area.height, areaWidth: area.width, areaBottom: area.bottom, cardBottom: card.bottom };`,
    );
  const before = await boxes();
  // The resize grip sits in the text area's lower right corner.
  const origin = await elementRef(app, '.level-description textarea');
  const [x, y] = [Math.floor(before.areaWidth / 2) - 3, Math.floor(before.area / 2) - 3];
  const actions = [
    { type: 'pointerMove', origin, x, y },
    { type: 'pointerDown', button: 0 },
    { type: 'pointerMove', origin: 'pointer', x: 0, y: 20, duration: 50 },
    { type: 'pointerMove', origin: 'pointer', x: 0, y: 20, duration: 50 },
    { type: 'pointerUp', button: 0 },
  ];
  await app.session.command('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }] });
  await waitFor(app, `return document.querySelector('.level-description textarea').getBoundingClientRect().height > arguments[0] + 30`, [before.area], {
    what: 'the dragged text area',
  });
  // The card grows with the text area, which never spills over what follows it.
  await waitFor(
    app,
    `const [before] = arguments;
     const area = document.querySelector('.level-description textarea').getBoundingClientRect();
     const card = document.querySelector('.level-description').closest('.section-card').getBoundingClientRect();
     const box = document.querySelector('.level-description').getBoundingClientRect();
     return card.bottom >= before.cardBottom + 30 && area.bottom <= box.bottom + 0.5;`,
    [before],
    { what: 'the card grown with the dragged text area' },
  );
  await typeText(app, '.level-description', '一行描述。');
  const typed = await boxes();
  assert.equal(typed.area, before.area);
  assert.equal(typed.cardBottom, before.cardBottom);
});

test('a disabled growing text area shows the pixels of the real one', async () => {
  await openPage(app, 'event');
  await click(app, '.event-tab', '初始化事件');
  await click(app, '.event-add');
  await pickOption(app, '.template-object-edit-dialog .template-editor-type', '额外出怪');
  // The tag of the switched-off group "强化设置".
  const tag = '.template-object-edit-dialog .optional-group .text-field';
  await expectDrawnAsReal(tag, { ...GROWING, placeholder: '可选的标记文字', disabled: true });
  await click(app, '.template-object-edit-dialog .template-editor-cancel');
});

test('a text area of three rows shows the pixels of the real one', async () => {
  await openPage(app, 'npc');
  await click(app, '.talk-add');
  const props = { type: 'textarea', rows: 3, placeholder: '请输入对话内容' };
  await expectDrawnAsReal('.talk-text', props);
  await typeText(app, '.talk-text', LINES);
  await expectDrawnAsReal('.talk-text', props, { focused: true });
});
