// The editor's own styles over Element Plus's in the real program: one font list for the layout,
// the fields and what shows outside the layout; inputs, selects and tabs drawn on the page's own
// layer (a layer of their own, composited in software, held a page's first paint), messages and
// dialogs shown without animating, dialogs without a blurred shadow, buttons easing only their colours, with the text
// of a select still drawn above the field it sits in; the font list drawn in the font it ends at.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { launchApp } from './harness/app.mjs';
import { openLevel, openPage } from './harness/editor.mjs';
import { elementPlus, page, pageLink } from './harness/layout.mjs';
import { click, isShown, waitForCount, waitForLayout } from './harness/page.mjs';

let app;
before(async () => {
  app = await launchApp();
  await waitForLayout(app);
});
after(() => app?.close());

/** For each field of the page: its transform, and whether its text is what a click at its middle meets. */
const FIELDS = `
  const fields = [...document.querySelectorAll(arguments[0] + ' :is(.el-input__wrapper, .el-select__wrapper)')];
  return fields.map((field) => {
    const text = field.querySelector('.el-select__placeholder') ?? field.querySelector('input');
    text.scrollIntoView({ block: 'center' });
    const box = text.getBoundingClientRect();
    const met = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    return { transform: getComputedStyle(field).transform, textOnTop: text.contains(met) };
  });`;

test('the layout, its fields and a message outside it share one font list, Element Plus\'s', async () => {
  await openLevel(app, { LevelName: '字体' });
  const fonts = await app.session.executeSync(`
    const font = (selector) => getComputedStyle(document.querySelector(selector)).fontFamily;
    return {
      variable: getComputedStyle(document.documentElement).getPropertyValue('--el-font-family'),
      layout: font('.app-root'), field: font('.level-name input'), message: font(arguments[0]),
      messageMoves: getComputedStyle(document.querySelector(arguments[0])).transitionProperty,
      saveButtonEases: getComputedStyle(document.querySelector('.save-button')).transitionProperty,
    };`, [elementPlus.message]);
  assert.equal(fonts.messageMoves, 'none', 'a message shows without an animation on a layer of its own');
  assert.equal(fonts.saveButtonEases, 'color, background-color, border-color', 'the save button turns opaque at once');
  const list = (fonts) => fonts.replace(/['"\s]/g, '');
  assert.match(list(fonts.layout), /,sans-serif$/);
  assert.deepEqual(
    [list(fonts.variable), list(fonts.field), list(fonts.message)],
    [list(fonts.layout), list(fonts.layout), list(fonts.layout)],
  );
});

async function fieldsOf(key) {
  return app.session.executeSync(FIELDS, [page(key)]);
}

test('the fields of the start page have no layer of their own and show their text', async () => {
  const fields = await fieldsOf('basic');
  assert.ok(fields.length > 5);
  assert.deepEqual(fields.filter((field) => field.transform !== 'none' || !field.textOnTop), []);
});

test('a dialog shows at once, in its first frame, with a shadow that needs no blurring', async () => {
  await openPage(app, 'wave');
  await click(app, '.wave-settings-open');
  await waitForCount(app, '.el-dialog', 1);
  const shown = await app.session.executeSync(`
    const dialog = [...document.querySelectorAll('.el-dialog')].find((each) => each.getClientRects().length > 0);
    const fades = dialog.closest('.el-overlay').getAnimations({ subtree: true }).map((each) => each.animationName).filter(Boolean);
    return { fades, shadow: getComputedStyle(dialog).boxShadow };`);
  assert.deepEqual(shown.fades, []);
  assert.match(shown.shadow, /^rgb[^)]*\) 0px 0px 0px 1px$/);
  await click(app, '.el-dialog__headerbtn');
  await waitForCount(app, '.el-dialog', 0);
});

test('so do the selects of a dialogue line, inside its card', async () => {
  await openPage(app, 'npc');
  await click(app, '.talk-add');
  await waitForCount(app, '.talk-item', 1);
  const fields = await fieldsOf('npc');
  assert.equal(fields.length, 4);
  assert.deepEqual(fields.filter((field) => field.transform !== 'none' || !field.textOnTop), []);
});

test('showing the tabs of the scene page slides nothing', async () => {
  const slides = await app.session.executeAsync(`
    const [link, shown, done] = arguments;
    document.querySelector(link).click();
    const seen = new Set();
    let frames = 0;
    const look = () => {
      for (const animation of document.getAnimations()) {
        const { target } = animation.effect;
        if (animation.transitionProperty === 'transform' && target.closest(shown)) seen.add(target.className);
      }
      if (++frames < 30) requestAnimationFrame(look);
      else done([...seen]);
    };
    look();`, [pageLink('prespawn'), page('prespawn')]);
  assert.deepEqual(slides, []);
  assert.ok(await isShown(app, `${page('prespawn')} .el-tabs__active-bar`));
});

test('the font list draws in the font it ends at, found at once for the families it lacks', async () => {
  const aliases = readdirSync(app.path('runtime')).filter((name) => /^vorla-level-builder-fonts-\w+\.conf$/.test(name));
  assert.equal(aliases.length, 1, 'the families this machine lacks are aliased');
  const widths = await app.session.executeSync(`
    const width = (family, weight, text) => {
      const span = document.createElement('span');
      span.style.cssText = 'position:absolute;white-space:nowrap;font-size:15px';
      Object.assign(span.style, { fontFamily: family, fontWeight: weight });
      span.textContent = text;
      document.body.append(span);
      const width = span.getBoundingClientRect().width;
      span.remove();
      return width;
    };
    const cases = [];
    for (const weight of [400, 700]) {
      for (const text of ['Wave 12: fill, lift, ripple', '关卡名称与波次设置']) {
        const list = width('var(--el-font-family)', weight, text);
        cases.push({ weight, text, list, end: width('sans-serif', weight, text) });
      }
    }
    return cases;`);
  assert.deepEqual(widths.filter((c) => c.list !== c.end || c.list === 0), []);
});
