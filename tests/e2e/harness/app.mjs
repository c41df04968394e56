// Starts the test build of the editor under WebDriver in a home of its own, and talks to it.
//
//   const app = await launchApp({ files: { 'Documents/a.json': '{}' } });
//   await app.invoke('get_platform');            // {ok: true, value: 'windows'}
//   app.answerDialogs('/some/path.json');         // next dialog/message-box answers
//   app.record();                                 // what the stand-in dialogs were asked
//   const id = app.hold({ command: 'write', path }); // holds the next write of that file
//   app.hold({ command: 'call', name: 'load_options', at: 'answer' }); // or the next call so named
//   await app.heldAt(id); app.release(id);
//   await app.close();
import { execFileSync, spawn } from 'node:child_process';
import {
  appendFileSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, readlinkSync, realpathSync, rmSync, writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { afterEach } from 'node:test';
import { fileURLToPath } from 'node:url';
import { displayProblem, killOnExit, sendKeys, virtualDisplay, windowsOnDisplay } from './display.mjs';
import { choosingPorts, freePort, listenerOn } from './ports.mjs';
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

const exited = (child) => child.exitCode !== null || child.signalCode !== null;

/**
 * Starts WebKitWebDriver on a port of its own; its standard error, which the program's joins,
 * goes to `print`. Answers the driver and its address once it listens there.
 */
function startDriver(env, print) {
  return choosingPorts(async () => {
    const deadline = Date.now() + WAIT_LIMIT_MS;
    for (;;) {
      if (Date.now() > deadline) throw new Error(`WebKitWebDriver did not listen on a port within ${WAIT_LIMIT_MS / 1000} s`);
      const port = await freePort();
      const driver = spawn('WebKitWebDriver', [`--port=${port}`], { env, stdio: ['ignore', 'ignore', 'pipe'] });
      killOnExit(driver);
      driver.stderr.on('data', print);
      if (await listening(driver, port, deadline)) return { driver, url: `http://127.0.0.1:${port}` };
    }
  });
}

/**
 * Waits until `driver` listens on `port`; false when it ended first, as it does when a process
 * outside the tests took the port.
 */
async function listening(driver, port, deadline) {
  let failure;
  driver.once('error', (error) => (failure = error));
  for (;;) {
    if (failure) throw new Error(`WebKitWebDriver could not start: ${failure.message}`);
    if (exited(driver)) return false;
    if (listenerOn(port, driver.pid) === 'it') return true;
    if (Date.now() > deadline) {
      driver.kill();
      return false;
    }
    await sleep(50);
  }
}

const TAKEN = 'taken';

// The kind of the record's lines that say a hold took effect (see App.hold).
const HELD = 'held';

/** The inspector port the driver gave the process `pid`, once it runs. */
function inspectorPortOf(pid) {
  try {
    const variable = readFileSync(`/proc/${pid}/environ`, 'utf8')
      .split('\0')
      .find((entry) => entry.startsWith('WEBKIT_INSPECTOR_SERVER='));
    return variable && Number(variable.slice(variable.lastIndexOf(':') + 1));
  } catch {
    return undefined;
  }
}

/**
 * Waits, while `watching()`, until the program the driver started listens on its inspector port;
 * answers TAKEN when something else took the port first (the program says it could not bind it).
 */
async function inspectorListening(app, pidFile, watching) {
  while (watching()) {
    const pid = startedProgram(pidFile);
    const port = pid && inspectorPortOf(pid);
    const listener = port ? listenerOn(port, pid) : 'none';
    if (listener === 'it') return 'listening';
    if (listener === 'another' || (port && app.output().includes(`inspector server on 127.0.0.1:${port}:`))) return TAKEN;
    await sleep(20);
  }
  return 'not watched';
}

/**
 * Starts the program under the driver and answers its session, or null when the inspector port
 * the driver chose for it was taken first. When the program ends before its window opened (it
 * could not open the display, say), the driver would wait for it for minutes: fail at once
 * instead, with what the program printed (see programEnded).
 */
async function startProgram(app) {
  const pidFile = join(app.root, 'program.pid');
  rmSync(pidFile, { force: true });
  let watching = true;
  try {
    const args = [pidFile, app.program, ...app.programArgs];
    // The driver picks the inspector port as it starts the program: no other start chooses a
    // port until the program listens there. The start's time limit begins with the start, not
    // with the wait for another start to have chosen its ports.
    const { session, inspector, ended } = await choosingPorts(async () => {
      const ended = programEnded(app, pidFile, () => watching);
      ended.catch(() => {});
      const session = WebDriverSession.start(app.driverUrl, LAUNCHER, args);
      session.catch(() => {});
      const listening = inspectorListening(app, pidFile, () => watching);
      return { session, ended, inspector: await Promise.race([listening, ended, session.then(() => 'listening')]) };
    });
    return inspector === TAKEN ? null : await Promise.race([session, ended]);
  } finally {
    watching = false;
  }
}

/**
 * Rejects, while `watching()`, once the driver or the program started through `pidFile` ended, or
 * the program's window did not open within the shared limit, with what they printed.
 */
async function programEnded(app, pidFile, watching) {
  const deadline = Date.now() + WAIT_LIMIT_MS;
  while (watching()) {
    const pid = startedProgram(pidFile);
    const failure =
      (exited(app.driver) && 'WebKitWebDriver ended') ||
      (pid !== undefined && !isAlive(pid) && 'the program ended before its window opened') ||
      (Date.now() > deadline && `the program's window did not open within ${WAIT_LIMIT_MS / 1000} s`);
    if (failure) {
      // What the program wrote before it ended may still wait in the pipe: one turn of the event
      // loop's I/O reads it.
      await new Promise((resolve) => setImmediate(resolve));
      const display = (await displayProblem()) ?? `the virtual display ${app.display} runs`;
      throw new Error(`${failure} (${display}); what it printed:\n${app.output()}`);
    }
    await sleep(50);
  }
}

const STARTS = 3;

/** Starts the program under the driver, again under another driver when its inspector port was taken. */
async function startSession(app) {
  for (let start = 1; ; start++) {
    const session = await startProgram(app);
    if (session) return session;
    if (start === STARTS) throw new Error(`the inspector port was taken at each of ${STARTS} starts; what was printed:\n${app.output()}`);
    // The driver may have reached whatever took the port: it goes, with the program it started.
    process.stderr.write('The program\'s inspector port was taken before it bound it; starting again on another.\n');
    await app.replaceDriver();
  }
}

async function waitForExit(pids, timeoutMs) {
  const deadline = Date.now() + timeoutMs;
  while (pids.some(isAlive) && Date.now() < deadline) await sleep(50);
  for (const pid of pids.filter(isAlive)) {
    try {
      process.kill(pid, 'SIGKILL');
    } catch {
      // ended meanwhile
    }
  }
}

const INVOKE_SCRIPT = `
  const [cmd, args, done] = arguments;
  const call = () => window.hostBridge.invoke(cmd, args ?? undefined).then(
    (value) => done({ ok: true, value: value === undefined ? null : value }),
    (error) => done({ ok: false, error }));
  const wait = () => (window.hostBridge ? call() : setTimeout(wait, 20));
  wait();`;

// The programs running, whose queued dialog answers are dropped at the end of each test.
const running = new Set();

// The answers that no dialog took before their program ended or started again, for the test's end.
const untakenByEnded = [];

// A line of the dialog script that drops the answers before it which no dialog took.
const DROP_QUEUED_ANSWERS = JSON.stringify({ dropQueuedAnswers: true });

// Under node's test runner, each test ends with no answer queued: the answers it left are dropped,
// so that they never answer the next test's dialogs, and a test that passed fails, naming them. An
// answer no dialog took was queued for a dialog the program never asked for: the program or the
// test is wrong. A test that failed fails for its own reason.
if (process.env.NODE_TEST_CONTEXT) {
  afterEach((context) => {
    const untaken = [...untakenByEnded.splice(0), ...[...running].flatMap((app) => app.dropDialogAnswers())];
    if (context.passed && untaken.length > 0) {
      throw new Error(`the test queued dialog answers that no dialog took: ${untaken.join(', ')}`);
    }
  });
}

export class App {
  #printed = '';
  #holdsMade = 0;

  constructor(fields) {
    Object.assign(this, fields);
  }

  /** What the driver and the program printed so far. */
  output() {
    return this.#printed || '(nothing)';
  }

  // The program's standard error comes through the driver: shown as it comes, and kept.
  #print = (chunk) => {
    this.#printed += chunk;
    process.stderr.write(chunk);
  };

  /** Starts WebKitWebDriver for this program (see startDriver). */
  async startDriver() {
    ({ driver: this.driver, url: this.driverUrl } = await startDriver(this.environment, this.#print));
    await waitForDriver(this.driverUrl);
  }

  /** Ends the driver and what it started, and starts another. */
  async replaceDriver() {
    await this.#endDriver(async () => {}, 0);
    await this.startDriver();
  }

  // Ends the driver and the programs it started, which `stopSession` lets end by themselves
  // within `graceMs`.
  async #endDriver(stopSession, graceMs) {
    const programs = this.driver && !exited(this.driver) ? descendantsOf(this.driver.pid) : [];
    await stopSession();
    await waitForExit(programs, graceMs);
    if (this.driver && !exited(this.driver)) {
      const gone = new Promise((resolve) => this.driver.once('exit', resolve));
      this.driver.kill();
      await gone;
    }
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

  /**
   * Drops the answers that no dialog has taken yet, and answers them (each its script line). The
   * drop line is written under the lock that the stand-in holds while it takes an answer and
   * records its request, so the record then names every line taken before the drop line.
   */
  dropDialogAnswers() {
    if (!existsSync(this.dialogScript)) return [];
    execFileSync('flock', [this.dialogScript, 'sh', '-c', 'printf "%s\\n" "$1" >>"$0"', this.dialogScript, DROP_QUEUED_ANSWERS]);
    const lines = readFileSync(this.dialogScript, 'utf8').split('\n').filter((line) => line.trim() !== '');
    const since = lines.slice(0, -1).lastIndexOf(DROP_QUEUED_ANSWERS) + 1;
    const taken = new Set(this.#requests().map((request) => request.answerLine));
    return lines.slice(since, -1).filter((_, index) => !taken.has(since + index + 1));
  }

  /** The requests the stand-in dialogs received so far, oldest first (the holds are not among them). */
  record() {
    return this.#requests().map(({ answerLine, ...request }) => request);
  }

  // The requests as the stand-in recorded them: each with the number of the script line it took.
  #requests() {
    return this.#recorded().filter((entry) => entry.kind !== HELD);
  }

  // Every line of the record, the holds that took effect included.
  #recorded() {
    if (!existsSync(this.recordFile)) return [];
    return readFileSync(this.recordFile, 'utf8').trim().split('\n').filter(Boolean).map((line) => JSON.parse(line));
  }

  /**
   * Holds the first file read or write of `path` (as the page sends it), or with `command: 'call'`
   * the first other call of the page named `name` ('load_options', 'bridge|take_recovery_copy'),
   * that begins from now on: at 'start' the call waits before it runs, and the page's later calls
   * wait behind it; at 'answer' it runs and its answer waits, while later calls go on. A call the
   * program answers on its main loop at once ('bridge|recovery_copy_restored') is held only at its
   * answer. Answers the hold's id, for heldAt and release.
   */
  hold({ command, path, name, at = 'start' }) {
    const target = command === 'call' ? { name } : { path };
    if (!['write', 'read', 'call'].includes(command) || !['start', 'answer'].includes(at) || typeof Object.values(target)[0] !== 'string') {
      throw new Error(`no such hold: ${command} ${JSON.stringify(target)} at ${at}`);
    }
    const id = `hold-${++this.#holdsMade}`;
    appendFileSync(this.holdsFile, `${JSON.stringify({ hold: command, ...target, at, id })}\n`);
    return id;
  }

  /** Waits until the hold `id` took effect: its command waits to run, or has run and its answer waits. */
  async heldAt(id) {
    const deadline = Date.now() + WAIT_LIMIT_MS;
    for (;;) {
      const held = this.#recorded().find((entry) => entry.kind === HELD && entry.id === id);
      if (held) return held;
      if (Date.now() > deadline) throw new Error(`the hold ${id} did not take effect within ${WAIT_LIMIT_MS / 1000} s`);
      await sleep(20);
    }
  }

  /** Lets the hold `id` go: its command runs, or its answer goes back to the page. */
  release(id) {
    appendFileSync(this.holdsFile, `${JSON.stringify({ release: id })}\n`);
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
   * process reads the dialog script from its start: the answers left are dropped first.
   */
  async restart() {
    await this.session.stop();
    untakenByEnded.push(...this.dropDialogAnswers());
    this.session = await startSession(this);
  }

  /** Ends the session and the program, then removes the temporary home. */
  async close() {
    running.delete(this);
    untakenByEnded.push(...this.dropDialogAnswers());
    await this.#endDriver(async () => this.session?.stop(), 5000);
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
  const holdsFile = join(root, 'holds.jsonl');
  writeFileSync(dialogScript, '');
  writeFileSync(holdsFile, '');
  const app = new App({
    root, dialogScript, recordFile, holdsFile, binary: realpathSync(binary),
    home: env.HOME, documents: env.XDG_DOCUMENTS_DIR, dataDir: join(env.XDG_DATA_HOME, 'com.lumet.vorla-level-builder'),
    program: binary,
    programArgs: realProgram ? [] : ['--dialog-script', dialogScript, '--record', recordFile, '--holds', holdsFile],
    display,
    environment: env,
  });
  running.add(app);
  try {
    for (const [path, text] of Object.entries(files)) app.write(path, text);
    app.answerDialogs(...dialogAnswers);
    await app.startDriver();
    app.session = await startSession(app);
    return app;
  } catch (error) {
    await app.close();
    throw error;
  }
}
