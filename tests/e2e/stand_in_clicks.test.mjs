// Controls drawn as stand-ins until the pointer first reaches them put the real control in their
// place as it arrives. A press that comes with the pointer, as automation and assistive tools
// click (WebDriver's Element Click) or as a tap lands and holds, still does what it is for: at
// the first moment the layout shows and a second later, in every one of several fresh starts of
// the page (each loads the layout and every stand-in's code anew).
import { after, before, test } from 'node:test';
import { launchApp } from './harness/app.mjs';
import { desktop, mobile, page, pageLink } from './harness/layout.mjs';
import { click, isShown, pointerPress, sleep, waitFor, waitForLayout, waitForRecord } from './harness/page.mjs';

const STARTS = 8;

let app;
before(async () => {
  app = await launchApp();
});
after(() => app?.close());

const PRESSES = {
  "WebDriver's Element Click": (selector, text) => click(app, selector, text),
  'a press held as the pointer lands': (selector, text) => pointerPress(app, selector, text, { holdMs: 200 }),
};

// How long after the layout shows the first press comes. The pause is what is tested, not a wait.
const MOMENTS = { 'as soon as the layout shows': 0, 'a second later': 1000 };

/** Each control, pressed by `press`, asks for its dialog or shows its page. */
const LAYOUTS = {
  desktop: {
    address: 'app://localhost/index.html',
    moments: Object.keys(MOMENTS),
    async pressEach(press) {
      await pressAsking(() => press(desktop.openButton), 'open', '"打开文件"');
      await pressAsking(() => press(desktop.saveAsButton), 'save', '"另存为"');
      await press(pageLink('wave'));
      await waitFor(app, `return document.querySelector(arguments[0]) !== null`, [page('wave')], { what: 'the wave page' });
    },
  },
  // Its drawer holds no stand-ins: the first moment, when the pages' code is still loading, will do.
  mobile: {
    address: 'app://localhost/index.html?mobile=1',
    moments: ['as soon as the layout shows'],
    async pressEach(press) {
      const tile = async (label) => {
        if (!(await isShown(app, mobile.drawerBackdrop))) await press(mobile.drawerButton);
        await press(mobile.tile, label);
      };
      await pressAsking(() => tile('导入关卡'), 'open', '"导入关卡"');
      await pressAsking(() => tile('导出关卡'), 'save', '"导出关卡"');
      await tile('波次');
      await waitFor(app, `return document.querySelector(arguments[0]) !== null`, [page('wave')], { what: 'the wave page' });
    },
  },
};

/** Presses and waits until the stand-in dialogs were asked for one more `kind` dialog. */
async function pressAsking(pressIt, kind, what) {
  const before = app.record().length;
  await pressIt();
  const asked = await waitForRecord(app, before + 1).catch(() => {
    throw new Error(`${what} asked for no dialog`);
  });
  if (asked.at(-1).kind !== kind) throw new Error(`${what} asked for ${JSON.stringify(asked.at(-1))}`);
}

for (const [layoutName, layout] of Object.entries(LAYOUTS)) {
  for (const [pressName, press] of Object.entries(PRESSES)) {
    for (const momentName of layout.moments) {
      const pauseMs = MOMENTS[momentName];
      test(`${layoutName}: ${pressName} ${momentName} works in each of ${STARTS} fresh starts`, async () => {
        for (let start = 1; start <= STARTS; start += 1) {
          await app.session.command('POST', '/url', { url: layout.address });
          await waitForLayout(app);
          await sleep(pauseMs);
          await layout.pressEach(press).catch((error) => {
            throw new Error(`start ${start}: ${error.message}`);
          });
        }
      });
    }
  }
}
