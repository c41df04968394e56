import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:net';
import { launchApp } from './harness/app.mjs';

// Requests that fail long after they were made: the server takes each request, keeps the
// connection silent for a while, then closes it without an answer.
const SILENCE_MS = 12000;
// WebKit lets go of the script context of the page's messages after 10 s without messages,
// so a late answer holds the last reference to it; a call made later than that gets a new
// context while the first call is still waiting.
const APART_MS = 11000;

let app;
let server;
let url;
before(async () => {
  server = createServer((socket) => {
    socket.on('error', () => {});
    setTimeout(() => socket.destroy(), SILENCE_MS);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  url = `http://127.0.0.1:${server.address().port}/late`;
  app = await launchApp();
});
after(async () => {
  await app?.close();
  server?.close();
});

const LATE_FAILURE =
  /^HTTP请求失败: error sending request for url \(http:\/\/127\.0\.0\.1:\d+\/late\): connection closed before message completed$/;

// Starts `count` calls, each `apartMs` after the one before, and waits for every answer.
function lateCalls(count, apartMs) {
  return app.evaluate(`
    const answers = [];
    for (let i = 0; i < ${count}; i += 1) {
      if (i > 0) await new Promise((resolve) => setTimeout(resolve, ${apartMs}));
      answers.push(window.hostBridge.invoke('http_request', { url: ${JSON.stringify(url)} }).then(
        (value) => ({ ok: true, value }), (error) => ({ ok: false, error })));
    }
    return Promise.all(answers);`, SILENCE_MS + count * apartMs + 20000);
}

test('late failures of calls made apart are each answered, the program keeps running', async () => {
  for (const answer of await lateCalls(2, APART_MS)) assert.match(answer.error, LATE_FAILURE);
  assert.ok(app.programRunning());
  assert.deepEqual(await app.invoke('get_platform'), { ok: true, value: 'windows' });
});

test('several late failures at once are each answered', async () => {
  for (const answer of await lateCalls(4, 0)) assert.match(answer.error, LATE_FAILURE);
  assert.ok(app.programRunning());
  assert.deepEqual(await app.invoke('get_platform'), { ok: true, value: 'windows' });
});
