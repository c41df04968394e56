// How long the program's window stops answering while a large level is edited: the longest
// wait of the window's main loop (pinged as a window manager pings it) and of the page's own
// thread, while a level holding a large text is edited for a while, each two seconds handing
// the program its recovery copy; then while the page writes a large file and reads it back.
//   node bench/host/editStall.mjs [megabytes] [seconds]   # defaults: 10 MB, 10 s
import { loadavg } from 'node:os';
import '../pages/testBuild.mjs';

const { fixture, launchApp, WINDOW_TITLE } = await import('../../tests/e2e/harness/app.mjs');
const { click, waitForLayout, waitForText } = await import('../../tests/e2e/harness/page.mjs');
const { pingWindow } = await import('../../tests/e2e/harness/windowTool.mjs');

const MEGABYTES = Number(process.argv[2] ?? 10);
const SECONDS = Number(process.argv[3] ?? 10);
const BUDGET_MS = 100;
const EDIT_INTERVAL_MS = 100;

/** A text of about `megabytes` MB of UTF-8, Chinese and ASCII mixed as a designer's notes are. */
const LINE = '第一波僵尸从第三行进入，notes: keep the flag wave light. ';
function largeText(megabytes) {
  return LINE.repeat(Math.ceil((megabytes * 1e6) / Buffer.byteLength(LINE)));
}

// Watches the page's own thread: the longest gap between two runs of a 5 ms timer.
const WATCH_PAGE = `
  window.__longestGap = 0;
  let last = performance.now();
  window.__watch = setInterval(() => {
    const now = performance.now();
    window.__longestGap = Math.max(window.__longestGap, now - last - 5);
    last = now;
  }, 5);`;

// One edit of the level name, as typing writes it (v-model takes the input event).
const EDIT = `
  const input = document.querySelector('[data-page="basic"] .level-name input');
  input.value = arguments[0];
  input.dispatchEvent(new Event('input', { bubbles: true }));`;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function editFor(app, seconds) {
  const end = Date.now() + seconds * 1000;
  let edits = 0;
  while (Date.now() < end) {
    await app.session.executeSync(EDIT, [`压力测试${edits++}`]);
    await sleep(EDIT_INTERVAL_MS);
  }
  return edits;
}

async function pageLongestGap(app) {
  return app.session.executeSync('const gap = window.__longestGap; window.__longestGap = 0; return gap;');
}

// Writes the large text to a file `times` times through save_file_to_path, one after the other.
// The text is made in the page and nothing large goes through the driver, whose hand-over of a
// script's arguments and result runs on the window's main loop and would be timed with it.
async function writeFiles(app, path, megabytes, times) {
  await app.evaluate(`
    const line = ${JSON.stringify(LINE)};
    const text = line.repeat(Math.ceil((${megabytes} * 1e6) / new TextEncoder().encode(line).length));
    for (let i = 0; i < ${times}; i++) {
      await window.hostBridge.invoke('save_file_to_path', { filePath: ${JSON.stringify(path)}, content: text });
    }`);
}

// Reads the written file back `times` times (read_text_file), as opening a level does, and takes
// the recovery copy back as a reloaded page does; answers the copy's length in UTF-16 units.
async function readBack(app, path, times) {
  return app.evaluate(`
    let copy = null;
    for (let i = 0; i < ${times}; i++) {
      await window.hostBridge.invoke('plugin:fs|read_text_file', { path: ${JSON.stringify(path)} });
      copy = await window.hostBridge.invoke('bridge|take_recovery_copy');
    }
    return typeof copy?.copy === 'string' ? copy.copy.length : 0;`);
}

function row(what, ms) {
  return `${what.padEnd(52)} ${ms.toFixed(1).padStart(8)} ms   budget ${BUDGET_MS} ms   ${ms <= BUDGET_MS ? 'within' : 'OVER'}`;
}

async function main() {
  const text = largeText(MEGABYTES);
  const level = JSON.stringify({ ...JSON.parse(fixture('shell-level.json')), DesignNotes: text });
  const app = await launchApp({ files: { 'home/Documents/large.json': level } });
  try {
    await waitForLayout(app);
    app.answerDialogs(app.path('home/Documents/large.json'));
    await click(app, '.open-button .el-button-group > .el-button:first-child');
    await waitForText(app, '.file-title', 'large.json');
    console.log(`level: ${(Buffer.byteLength(level) / 1e6).toFixed(1)} MB (a text of ${MEGABYTES} MB in it)`);

    // What the machine itself costs: on a loaded machine the main loop waits for its turn.
    const resting = await pingWindow(WINDOW_TITLE, 3);
    console.log(`window main loop at rest, longest wait: ${resting.longestMs.toFixed(1)} ms (load average ${loadavg()[0].toFixed(1)})`);

    await app.session.executeSync(WATCH_PAGE);
    const pinged = pingWindow(WINDOW_TITLE, SECONDS + 1);
    const edits = await editFor(app, SECONDS);
    const editing = await pinged;
    console.log(`editing for ${SECONDS} s: ${edits} edits, ${editing.pings} pings`);
    console.log(row('window main loop, longest wait while editing', editing.longestMs));
    console.log(row('page thread, longest wait while editing', await pageLongestGap(app)));

    const writing = pingWindow(WINDOW_TITLE, 4);
    await writeFiles(app, app.path('home/Documents/written.json'), MEGABYTES, 3);
    const written = await writing;
    console.log(row(`window main loop, longest wait writing ${MEGABYTES} MB × 3`, written.longestMs));

    const reading = pingWindow(WINDOW_TITLE, 4);
    const copyLength = await readBack(app, app.path('home/Documents/written.json'), 3);
    const read = await reading;
    console.log(`recovery copy taken back: ${(copyLength / 1e6).toFixed(1)} M characters`);
    console.log(row(`window main loop, longest wait answering ${MEGABYTES} MB × 6`, read.longestMs));
  } finally {
    await app.close();
  }
}

await main();
