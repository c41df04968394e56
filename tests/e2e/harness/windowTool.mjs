// What a window manager does to the program's window, for a virtual display that has none
// (tools/window_tool.cpp, built beside the test build of the program).
import { execFile, execFileSync } from 'node:child_process';
import { dirname, join } from 'node:path';
import { virtualDisplay } from './display.mjs';
import { WAIT_LIMIT_MS } from './limits.mjs';

function runTool(...args) {
  const tool = join(dirname(process.env.VORLA_TESTKIT), 'vorla-window-tool');
  return virtualDisplay().then((display) => new Promise((resolve, reject) => {
    execFile(tool, args, { env: { ...process.env, DISPLAY: display }, encoding: 'utf8' }, (error, stdout, stderr) => {
      if (error) reject(Object.assign(new Error(`vorla-window-tool ${args[0]}: ${stderr.trim() || error.message}`), { code: error.code }));
      else resolve(stdout);
    });
  }));
}

/** Asks the window titled `title` to close, as its close button does; waits for it to appear. */
export async function closeWindow(title) {
  const deadline = Date.now() + WAIT_LIMIT_MS;
  for (;;) {
    try {
      return void (await runTool('close', title));
    } catch (error) {
      if (error.code !== 1 || Date.now() > deadline) throw error;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }
}

/**
 * Pings the window titled `title` for `seconds`, one ping after the other, and answers how long
 * its main loop kept the answers waiting: {pings, longestMs, meanMs, over100Ms}.
 */
export async function pingWindow(title, seconds) {
  return JSON.parse(await runTool('ping', title, String(seconds)));
}

/** Clicks the middle of the window titled `title` with the pointer, as a person does. */
export async function clickWindow(title) {
  const env = { ...process.env, DISPLAY: await virtualDisplay() };
  const pattern = `^${title.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}$`;
  const [window] = execFileSync('xdotool', ['search', '--name', pattern], { env, encoding: 'utf8' }).trim().split('\n');
  execFileSync('xdotool', ['mousemove', '--window', window, '600', '400', 'click', '1'], { env });
}
