// What a level designer does around the pages: show a page, open a level through the real
// "打开文件" button and the scripted open dialog, save it through "另存为" and read what was
// written. Works on both layouts; call waitForLayout(app) first (it records the messages).
//
//   await openLevel(app, 'shell-level.json');        // a file of fixtures/, or a level object
//   await openPage(app, 'wave');
//   const saved = await saveAs(app);                  // the written file, parsed
import { readFileSync } from 'node:fs';
import { fixture } from './app.mjs';
import { desktop, mobile, page, pageLink } from './layout.mjs';
import { click, isShown, shownMessages, waitFor } from './page.mjs';

/** What each layout offers for opening and saving a level, and what it says on success. */
const FILE_ACTIONS = {
  desktop: {
    open: { selector: desktop.openButton, success: 'JSON文件加载成功' },
    saveAs: { selector: desktop.saveAsButton, success: '文件另存为成功' },
  },
  mobile: {
    open: { selector: mobile.tile, text: '导入关卡', success: '关卡导入成功' },
    saveAs: { selector: mobile.tile, text: '导出关卡', success: '关卡导出成功' },
  },
};

async function layoutOf(app) {
  return (await isShown(app, mobile.root)) ? 'mobile' : 'desktop';
}

/** Opens the mobile layout's drawer, unless it is open. */
export async function openDrawer(app) {
  if (!(await isShown(app, mobile.drawerBackdrop))) await click(app, mobile.drawerButton);
}

/** Clicks what `layout` offers for `action` (opening the drawer first on the mobile layout). */
async function press(app, layout, { selector, text }) {
  if (layout === 'mobile') await openDrawer(app);
  await click(app, selector, text);
}

/**
 * Runs `act` and waits for the first message it shows; fails with that message's text unless
 * it is `success`, so a failure reads as itself instead of as a time-out. When none comes, the
 * failure tells whether the press asked the stand-in dialogs anything (then the program was slow).
 */
async function expectMessage(app, success, act) {
  const before = (await shownMessages(app)).length;
  const asked = app.record().length;
  await act();
  const message = await waitFor(app, 'return (window.__shownMessages ?? [])[arguments[0]] ?? null', [before], {
    what: `the message "${success}"`,
  }).catch((error) => {
    const since = app.record().slice(asked).map((request) => request.kind);
    throw new Error(`${error.message}; the dialogs asked since: ${since.length > 0 ? since.join(', ') : 'none'}`);
  });
  if (message.text !== success) throw new Error(`expected the message "${success}", the editor showed "${message.text}"`);
}

/** Shows the page `key` from the side menu (desktop) or the drawer (mobile); waits until it is on screen. */
export async function openPage(app, key) {
  if ((await layoutOf(app)) === 'mobile') await openDrawer(app);
  await click(app, pageLink(key));
  await waitFor(app, 'return [...document.querySelectorAll(arguments[0])].some((e) => e.getClientRects().length > 0)', [page(key)], {
    what: `the page "${key}" to show`,
  });
}

/**
 * Opens a level as the user does: writes it to the documents folder, queues its path for the
 * open dialog and presses the layout's open action. `level` names a file of fixtures/ or is the
 * level itself (an object), written indented unless `compact`. The document must have no unsaved
 * changes (no save prompt comes first). Answers the opened file's path.
 */
export async function openLevel(app, level, { name = typeof level === 'string' ? level : 'level.json', compact = false } = {}) {
  const text = typeof level === 'string' ? fixture(level) : JSON.stringify(level, null, compact ? undefined : 2);
  const path = app.write(`home/Documents/${name}`, text);
  const layout = await layoutOf(app);
  const action = FILE_ACTIONS[layout].open;
  app.answerDialogs(path);
  await expectMessage(app, action.success, () => press(app, layout, action));
  return path;
}

/**
 * Saves the document through "另存为" ("导出关卡" on the mobile layout) into the documents
 * folder as `name`, answering the save dialog; answers the written file, parsed.
 */
export async function saveAs(app, { name = 'saved.json' } = {}) {
  const path = app.path(`home/Documents/${name}`);
  const layout = await layoutOf(app);
  const action = FILE_ACTIONS[layout].saveAs;
  app.answerDialogs(path);
  await expectMessage(app, action.success, () => press(app, layout, action));
  return JSON.parse(readFileSync(path, 'utf8'));
}
