// A small W3C WebDriver client for WebKitWebDriver: just what the end-to-end tests use.
import { WAIT_LIMIT_MS } from './limits.mjs';

export class WebDriverError extends Error {}

const TOGGLE_OUTLINE = `const root = document.documentElement.style; root.outline = root.outline ? '' : '1px solid transparent';`;
const CLEAR_OUTLINE = `document.documentElement.style.outline = '';`;

// Longer than the page's own script and load limits, so those report first; a driver that
// never answers fails the test instead of holding it until CTest's limit.
const ANSWER_LIMIT_MS = WAIT_LIMIT_MS + 30000;

async function request(baseUrl, method, path, body) {
  let response;
  try {
    response = await fetch(baseUrl + path, {
      method,
      headers: body === undefined ? {} : { 'content-type': 'application/json; charset=utf-8' },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(ANSWER_LIMIT_MS),
    });
  } catch (error) {
    const reason = error.name === 'TimeoutError' ? `no answer within ${ANSWER_LIMIT_MS / 1000} s` : error.message;
    throw new WebDriverError(`${method} ${path}: ${reason}`);
  }
  const payload = await response.json().catch(() => ({}));
  if (!response.ok) {
    const { error, message } = payload.value ?? {};
    throw new WebDriverError(`${method} ${path}: ${error ?? response.status} ${message ?? ''}`.trim());
  }
  return payload.value;
}

/** Waits until the driver at `baseUrl` answers its status. */
export async function waitForDriver(baseUrl, timeoutMs = 30000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    try {
      const status = await request(baseUrl, 'GET', '/status');
      if (status?.ready !== false) return;
    } catch (error) {
      if (Date.now() > deadline) throw new Error(`WebDriver at ${baseUrl} did not start: ${error.message}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

export class WebDriverSession {
  constructor(baseUrl, id) {
    this.baseUrl = baseUrl;
    this.id = id;
  }

  /** Starts a session of the program at `binary`, which the driver launches with `args`. */
  static async start(baseUrl, binary, args = []) {
    const value = await request(baseUrl, 'POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary, args } } },
    });
    const session = new WebDriverSession(baseUrl, value.sessionId);
    await session.command('POST', '/timeouts', { script: WAIT_LIMIT_MS, pageLoad: WAIT_LIMIT_MS });
    return session;
  }

  command(method, path, body) {
    return request(this.baseUrl, method, `/session/${this.id}${path}`, body);
  }

  /** Runs `script` (a function body; its arguments are `args`) and returns what it returns. */
  executeSync(script, args = []) {
    return this.command('POST', '/execute/sync', { script, args });
  }

  /** Runs `script`; it answers by calling its last argument, the callback. */
  executeAsync(script, args = []) {
    return this.command('POST', '/execute/async', { script, args });
  }

  title() {
    return this.command('GET', '/title');
  }

  url() {
    return this.command('GET', '/url');
  }

  /** {x, y, width, height} of the window. */
  windowRect() {
    return this.command('GET', '/window/rect');
  }

  /** The page as a PNG image. */
  screenshot() {
    return this.picture('/screenshot');
  }

  /** The element `id` (a WebDriver element id) as a PNG image. */
  elementScreenshot(id) {
    return this.picture(`/element/${id}/screenshot`);
  }

  // The driver takes a picture at the view's next frame, and a view drawn without compositing
  // layers (the program's way without a GPU) draws a frame only when something on it changes:
  // until the picture comes, the page gets and loses a transparent outline, which changes no pixel.
  async picture(path) {
    let taken = false;
    const picture = this.command('GET', path).finally(() => (taken = true));
    const drawFrames = async () => {
      while (!taken) {
        await this.executeSync(TOGGLE_OUTLINE).catch(() => {});
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      await this.executeSync(CLEAR_OUTLINE).catch(() => {});
    };
    const [base64] = await Promise.all([picture, drawFrames()]);
    return Buffer.from(base64, 'base64');
  }

  async stop() {
    await request(this.baseUrl, 'DELETE', `/session/${this.id}`).catch(() => {});
  }
}
