// One virtual X display per test process, started on first use and stopped at exit.
// Xvfb picks a free display number itself (-displayfd), so test files can run in parallel.
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import { WAIT_LIMIT_MS } from './limits.mjs';

let display;

// Children must not outlive the test process, also when it is stopped by a signal.
const cleanups = new Set();
export function killOnExit(child) {
  const kill = () => child.kill();
  cleanups.add(kill);
  child.once('exit', () => cleanups.delete(kill));
}
process.on('exit', () => cleanups.forEach((kill) => kill()));
for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) process.once(signal, () => process.exit(128));

// -noreset: by default the server resets when its last client leaves, and a program started
// during that reset cannot open the display (a test that ends the program, then starts another).
function startXvfb() {
  return new Promise((resolve, reject) => {
    const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x900x24', '-nolisten', 'tcp', '-noreset'], {
      stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
    });
    let output = '';
    let errors = '';
    server.stderr.on('data', (chunk) => (errors += chunk));
    server.stdio[3].on('data', (chunk) => {
      output += chunk;
      if (!output.includes('\n')) return;
      // The server must not keep the test process alive; it is stopped when the process exits.
      server.unref();
      for (const stream of [server.stderr, server.stdio[3]]) stream.unref();
      resolve({ name: `:${output.trim()}`, server, errors: () => errors });
    });
    server.on('error', (error) => reject(new Error(`Xvfb could not start: ${error.message}`)));
    server.on('exit', (code) => reject(new Error(`Xvfb exited (${code}): ${errors}`)));
    killOnExit(server);
  });
}

const ended = (server) => server.exitCode !== null || server.signalCode !== null;

/**
 * The display name (":N") of this process's virtual screen, 1280 × 900. A server that ended
 * meanwhile is replaced, so that one lost display fails one start, not every later one.
 */
export async function virtualDisplay() {
  display ??= startXvfb();
  const current = await display;
  if (!ended(current.server)) return current.name;
  process.stderr.write(`The virtual display ${current.name} ended (${current.errors()}); starting another.\n`);
  display = startXvfb();
  return (await display).name;
}

/** Why the virtual display cannot be used, or null while it runs. */
export async function displayProblem() {
  if (!display) return null;
  const current = await display;
  return ended(current.server) ? `the virtual display ${current.name} ended: ${current.errors()}` : null;
}

/** Top-level windows on the display that carry a title: [{title, width, height}]. */
export async function windowsOnDisplay() {
  const name = await virtualDisplay();
  const listing = spawnSync('xwininfo', ['-root', '-children', '-display', name], { encoding: 'utf8' });
  if (listing.status !== 0) throw new Error(`xwininfo failed: ${listing.stderr}`);
  const windows = [];
  for (const line of listing.stdout.split('\n')) {
    const match = /^\s+0x[0-9a-f]+ "(.*)": \(.*\)\s+(\d+)x(\d+)\+/.exec(line);
    if (match) windows.push({ title: match[1], width: Number(match[2]), height: Number(match[3]) });
  }
  return windows;
}

/**
 * Waits for the top-level window titled `title` (a native dialog), focuses it and sends it
 * keys: key names as xdotool knows them ("Escape", "alt+y", "ctrl+l") or {text: '…'} to type.
 */
export async function sendKeys(title, ...keys) {
  const env = { ...process.env, DISPLAY: await virtualDisplay() };
  const xdotool = (...args) => execFileSync('xdotool', args, { env, encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  const deadline = Date.now() + WAIT_LIMIT_MS;
  let window;
  while (!window) {
    try {
      window = xdotool('search', '--name', `^${title}$`).trim().split('\n')[0];
    } catch {
      if (Date.now() > deadline) throw new Error(`no window titled ${title}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }
  xdotool('windowfocus', '--sync', window);
  for (const key of keys) {
    if (typeof key === 'string') xdotool('key', key);
    else xdotool('type', '--delay', '5', key.text);
    // Give the dialog time to react (a key may open a field that the next one types into).
    await new Promise((resolve) => setTimeout(resolve, 300));
  }
}
