// A stand-in of the online service on 127.0.0.1, and the test build started from a copy of its
// folder whose config/options.json points at the stand-in (the program reads the service's
// address there, beside itself).
//
//   const service = await localService({ '/get_daily_levels': () => ({ … }) });
//   const app = await launchAppWithService(service, { files: … });
//   service.requestsTo('/get_daily_levels');      // how often it was asked
//   await app.close(); await service.close();
import { copyFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { basename, dirname, join } from 'node:path';
import { launchApp } from './app.mjs';

/**
 * Answers each path of `routes` with what its function returns (a string as it stands, anything
 * else as JSON) and 404 for any other path. Any origin is allowed: the webview's own fetch comes
 * from app://localhost.
 */
export async function localService(routes) {
  const requests = [];
  const server = createServer((request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname;
    requests.push(path);
    const route = routes[path];
    if (!route) return response.writeHead(404).end();
    const answer = route(request);
    response.writeHead(200, { 'content-type': 'application/json; charset=utf-8', 'access-control-allow-origin': '*' });
    response.end(typeof answer === 'string' ? answer : JSON.stringify(answer));
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  return {
    url: `http://127.0.0.1:${server.address().port}`,
    /** How many requests reached `path` so far. */
    requestsTo: (path) => requests.filter((asked) => asked === path).length,
    close() {
      server.closeAllConnections();
      return new Promise((resolve) => server.close(resolve));
    },
  };
}

/** A copy of the test build with its resource folder, its service address changed. */
function programPointingAt(serviceUrl) {
  const original = process.env.VORLA_TESTKIT;
  const dir = mkdtempSync(join(tmpdir(), 'vorla-e2e-program-'));
  const binary = join(dir, basename(original));
  copyFileSync(original, binary);
  cpSync(join(dirname(original), 'config'), join(dir, 'config'), { recursive: true });
  const optionsPath = join(dir, 'config', 'options.json');
  const options = JSON.parse(readFileSync(optionsPath, 'utf8'));
  options.onlineServiceBaseUrl = serviceUrl;
  writeFileSync(optionsPath, JSON.stringify(options, null, 2));
  return { dir, binary };
}

/** `launchApp(options)` on a copy pointing at `service`; closing the app removes the copy. */
export async function launchAppWithService(service, options) {
  const original = process.env.VORLA_TESTKIT;
  const program = programPointingAt(service.url);
  const removeCopy = () => rmSync(program.dir, { recursive: true, force: true });
  process.env.VORLA_TESTKIT = program.binary;
  let app;
  try {
    app = await launchApp(options);
  } catch (error) {
    removeCopy();
    throw error;
  } finally {
    process.env.VORLA_TESTKIT = original;
  }
  const close = app.close.bind(app);
  app.close = async () => {
    try {
      await close();
    } finally {
      removeCopy();
    }
  };
  return app;
}
