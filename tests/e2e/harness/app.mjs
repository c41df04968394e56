// Starts the test build of the editor under WebDriver in a home of its own, and talks to it.
//
//   const app = await launchApp({ files: { 'Documents/a.json': '{}' } });
//   await app.invoke('get_platform');            // {ok: true, value: 'windows'}
//   app.answerDialogs('/some/path.json');         // next dialog/message-box answers
//   app.record();                                 // what the stand-in dialogs were asked
//   await app.close();
import { spawn } from 'node:child_process';
import {
  appendFileSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, readlinkSync, realpathSync, rmSync, writeFileSync,
} from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { displayProblem, killOnExit, sendKeys, virtualDisplay, windowsOnDisplay } from './display.mjs';
import { programWithResources, serviceAt } from './resources.mjs';
import { WebDriverSession, waitForDriver } from './webdriver.mjs';
import { WAIT_LIMIT_MS } from './limits.mjs';

/** The program's version as its build wrote it ("0.14.0+3"); CTest passes it on. */
export const VERSION = required('VORLA_VERSION');

/** The version as the editor shows it: four parts, the build number last ("0.14.0.3"). */
export const SHOWN_VERSION = VERSION.replace('+', '.');

/** The title of the program's window. */
export const WINDOW_TITLE = `Vorla关卡构建器v${VERSION}`;

/** The text of a file in tests/e2e/fixtures. */
export function fixture(name) {
  return readFileSync(new URL(`../fixtures/${name}`, import.meta.url), 'utf8');
}

function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: run the end-to-end tests through ctest`);
  return value;
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// HOME and every XDG folder inside one temporary folder, so runs never meet.
function isolatedEnvironment(root, display) {
  const home = join(root, 'home');
  const runtime = join(root, 'runtime');
  for (const folder of [home, join(home, 'Documents'), runtime]) mkdirSync(folder, { recursive: true, mode: 0o700 });
  return {
    PATH: process.env.PATH,
    DISPLAY: display,
    HOME: home,
    XDG_CONFIG_HOME: join(home, '.config'),
    XDG_DATA_HOME: join(home, '.local', 'share'),
    XDG_CACHE_HOME: join(home, '.cache'),
    XDG_STATE_HOME: join(home, '.local', 'state'),
    XDG_RUNTIME_DIR: runtime,
    XDG_DOCUMENTS_DIR: join(home, 'Documents'),
    GSETTINGS_BACKEND: 'memory',
    NO_AT_BRIDGE: '1',
    // WebKit's helper processes may still fill the shader cache after the program ended,
    // which raced with removing the temporary home.
    MESA_SHADER_CACHE_DISABLE: 'true',
    LANG: 'C.UTF-8',
  };
}

// Processes started by `pid` (the driver starts the program).
function childrenOf(pid) {
  const children = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      if (Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]) === pid) children.push(Number(entry));
    } catch {
      // gone meanwhile
    }
  }
  return children;
}

/** Every process started by `pid`, at any depth. */
export function descendantsOf(pid) {
  return childrenOf(pid).flatMap((child) => [child, ...descendantsOf(child)]);
}

function isAlive(pid) {
  try {
    return !readFileSync(`/proc/${pid}/stat`, 'utf8').includes(') Z ');
  } catch {
    return false;
  }
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Processes of `binary` started by the driver.
function programsOf(driver, binary) {
  return descendantsOf(driver.pid).filter((pid) => {
    try {
      return isAlive(pid) && readlinkSync(`/proc/${pid}/exe`) === binary;
    } catch {
      return false;
    }
  });
}

const LAUNCHER = fileURLToPath(new URL('./launch.sh', import.meta.url));

function startedProgram(pidFile) {
  try {
    return Number(readFileSync(pidFile, 'utf8')) || undefined;
  } catch {
    return undefined;
  }
}

/**
 * Starts a WebDriver session of the program. When the program ends before its window opened
 * (it could not open the display, say), the driver would wait for it for minutes: fail at once
 * instead, with what the program printed.
 */
async function startSession(app) {
  const pidFile = join(app.root, 'program.pid');
  rmSync(pidFile, { force: true });
  let watching = true;
  const ended = (async () => {
    const deadline = Date.now() + WAIT_LIMIT_MS;
    while (watching) {
      const pid = startedProgram(pidFile);
      const failure =
        (app.driver.exitCode !== null && 'WebKitWebDriver ended') ||
        (pid !== undefined && !isAlive(pid) && 'the program ended before its window opened') ||
        (Date.now() > deadline && `the program's window did not open within ${WAIT_LIMIT_MS / 1000} s`);
      if (failure) {
        const display = (await displayProblem()) ?? `the virtual display ${app.display} runs`;
        throw new Error(`${failure} (${display}); what it printed:\n${app.output()}`);
      }
      await sleep(50);
    }
  })();
  try {
    const args = [pidFile, app.program, ...app.programArgs];
    return await Promise.race([WebDriverSession.start(app.driverUrl, LAUNCHER, args), ended]);
  } finally {
    watching = false;
    ended.catch(() => {});
  }
}

async function waitForExit(pids, timeoutMs) {
  const deadline = Date.now() + timeoutMs;
  while (pids.some(isAlive) && Date.now() < deadline) await sleep(50);
  for (const pid of pids.filter(isAlive)) process.kill(pid, 'SIGKILL');
}

const INVOKE_SCRIPT = `
  const [cmd, args, done] = arguments;
  const call = () => window.hostBridge.invoke(cmd, args ?? undefined).then(
    (value) => done({ ok: true, value: value === undefined ? null : value }),
    (error) => done({ ok: false, error }));
  const wait = () => (window.hostBridge ? call() : setTimeout(wait, 20));
  wait();`;

export class App {
  constructor(fields) {
    Object.assign(this, fields);
  }

  /** Sends a host or plugin command through window.hostBridge: {ok, value} or {ok: false, error}. */
  invoke(cmd, args) {
    return this.session.executeAsync(INVOKE_SCRIPT, [cmd, args ?? null]);
  }

  /**
   * Starts a call without waiting for it (one that opens a native dialog blocks until the
   * dialog is answered); `await pending.result()` gives {ok, value} or {ok: false, error}.
   */
  async startInvoke(cmd, args) {
    const slot = `__e2e${Math.random().toString(36).slice(2)}`;
    await this.session.executeSync(`
      const [slot, cmd, args] = arguments;
      window.hostBridge.invoke(cmd, args ?? undefined).then(
        (value) => (window[slot] = { ok: true, value: value === undefined ? null : value }),
        (error) => (window[slot] = { ok: false, error }));`, [slot, cmd, args ?? null]);
    return { result: () => this.#settled(slot) };
  }

  async #settled(slot, timeoutMs = WAIT_LIMIT_MS) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      const state = await this.session.executeSync('return window[arguments[0]] ?? null;', [slot]);
      if (state) return state;
      if (Date.now() > deadline) throw new Error('the call was not answered in time');
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  }

  /** Types into the native window titled `title`; see sendKeys in display.mjs. */
  sendKeys(title, ...keys) {
    return sendKeys(title, ...keys);
  }

  /**
   * Runs the body of an async function in the page and returns its result. Unlike the
   * driver's async scripts, it runs in the page's own script world, as the page's code does.
   */
  async evaluate(body, timeoutMs = WAIT_LIMIT_MS) {
    const slot = `__e2e${Math.random().toString(36).slice(2)}`;
    await this.session.executeSync(`
      const slot = arguments[0];
      window[slot] = { done: false };
      (async () => { ${body} })().then(
        (value) => (window[slot] = { done: true, value: value === undefined ? null : value }),
        (error) => (window[slot] = { done: true, error: String(error) }));`, [slot]);
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      const state = await this.session.executeSync('return window[arguments[0]];', [slot]);
      if (state?.done) {
        if ('error' in state) throw new Error(`page script failed: ${state.error}`);
        return state.value;
      }
      if (Date.now() > deadline) throw new Error('page script timed out');
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  }

  /** Appends answers for the next dialogs or message boxes, one JSON value each. */
  answerDialogs(...answers) {
    for (const answer of answers) appendFileSync(this.dialogScript, `${JSON.stringify(answer)}\n`);
  }

  /** The requests the stand-in dialogs received so far, oldest first. */
  record() {
    if (!existsSync(this.recordFile)) return [];
    return readFileSync(this.recordFile, 'utf8').trim().split('\n').filter(Boolean).map((line) => JSON.parse(line));
  }

  /** Writes a file below the temporary root ("home/Documents/a.json", "elsewhere/b.json"). */
  write(relativePath, text) {
    const path = join(this.root, relativePath);
    mkdirSync(dirname(path), { recursive: true });
    writeFileSync(path, text);
    return path;
  }

  /** Whether the program the driver started is still running. */
  programRunning() {
    return programsOf(this.driver, this.binary).length > 0;
  }

  path(relativePath) {
    return join(this.root, relativePath);
  }

  windowsOnDisplay() {
    return windowsOnDisplay();
  }

  /**
   * Ends the program and starts it again in the same home, as a user restarting it. The new
   * process reads the dialog script from its start, so the script is emptied first.
   */
  async restart() {
    await this.session.stop();
    writeFileSync(this.dialogScript, '');
    this.session = await startSession(this);
  }

  /** Ends the session and the program, then removes the temporary home. */
  async close() {
    const programs = this.driver.exitCode === null ? descendantsOf(this.driver.pid) : [];
    await this.session?.stop();
    await waitForExit(programs, 5000);
    if (this.driver.exitCode === null) {
      const exited = new Promise((resolve) => this.driver.once('exit', resolve));
      this.driver.kill();
      await exited;
    }
    rmSync(this.root, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  }
}

/** The resource changes that `launchApp` applies: its own, and the service address. */
function resourceChanges(resources, service) {
  if (!service) return resources;
  if (resources['options.json']) throw new Error('with a changed options.json, point it at the service there (serviceAt)');
  return { ...resources, 'options.json': serviceAt(service.url) };
}

/**
 * Starts the test build under WebKitWebDriver in an isolated home.
 * options.files: {relativePath: text} written below the root first ("home/Documents/…").
 * options.dialogAnswers: answers queued for the stand-in dialogs.
 * options.realProgram: start the program itself (system dialogs, no options) instead.
 * options.resources: {fileName: change} of config/*.json; the program then runs from a copy
 *   beside the changed files (see programWithResources).
 * options.service: a local service (service.mjs) the program's options point at.
 */
export async function launchApp({ files = {}, dialogAnswers = [], realProgram = false, resources = {}, service } = {}) {
  const shipped = required(realProgram ? 'VORLA_PROGRAM' : 'VORLA_TESTKIT');
  const changes = resourceChanges(resources, service);
  const display = await virtualDisplay();
  const root = mkdtempSync(join(tmpdir(), 'vorla-e2e-'));
  const binary = Object.keys(changes).length > 0 ? programWithResources(shipped, join(root, 'program'), changes) : shipped;
  const env = isolatedEnvironment(root, display);
  const dialogScript = join(root, 'dialog-script.jsonl');
  const recordFile = join(root, 'record.jsonl');
  writeFileSync(dialogScript, '');
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], { env, stdio: ['ignore', 'ignore', 'pipe'] });
  killOnExit(driver);
  // The program's standard error comes through the driver: shown as it comes, and kept.
  let printed = '';
  driver.stderr.on('data', (chunk) => {
    printed += chunk;
    process.stderr.write(chunk);
  });
  const app = new App({
    root, driver, dialogScript, recordFile, binary: realpathSync(binary),
    home: env.HOME, documents: env.XDG_DOCUMENTS_DIR, dataDir: join(env.XDG_DATA_HOME, 'com.lumet.vorla-level-builder'),
    driverUrl: `http://127.0.0.1:${port}`,
    program: binary,
    programArgs: realProgram ? [] : ['--dialog-script', dialogScript, '--record', recordFile],
    display,
    output: () => printed || '(nothing)',
  });
  try {
    for (const [path, text] of Object.entries(files)) app.write(path, text);
    app.answerDialogs(...dialogAnswers);
    await waitForDriver(app.driverUrl);
    app.session = await startSession(app);
    return app;
  } catch (error) {
    await app.close();
    throw error;
  }
}
