import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createServer as createHttpServer } from 'node:http';
import { createHash } from 'node:crypto';
import { createServer as createTcpServer } from 'node:net';
import { launchApp } from './harness/app.mjs';

// Many large answers in a row, then late relay failures: the program must answer throughout.
const KB40 = 'k'.repeat(40 * 1024);
const MB1 = 'm'.repeat(1024 * 1024);
// Long answers go back in parts: characters of two, three and four bytes and escaped ones at
// every offset, so that some fall where a part ends.
const MIXED = Array.from({ length: 3 }, (_, i) => `${'é中😀"\\\n'.repeat(30000 + i)}${i}`);
const sha256 = (text) => createHash('sha256').update(text, 'utf8').digest('hex');
// A late failure: the request is taken, the connection stays silent, then closes unanswered.
const SILENCE_MS = 12000;
// WebKit lets go of the script context of the page's messages after 10 s without messages.
const APART_MS = 11000;

let app;
let relayServer;
let lateServer;

const listen = (server) => new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server.address().port)));

before(async () => {
  relayServer = createHttpServer((request, response) => {
    response.writeHead(200, { 'content-type': 'text/plain; charset=utf-8' });
    response.end(KB40);
  });
  lateServer = createTcpServer((socket) => {
    socket.on('error', () => {});
    setTimeout(() => socket.destroy(), SILENCE_MS);
  });
  await Promise.all([listen(relayServer), listen(lateServer)]);
  const mixed = Object.fromEntries(MIXED.map((text, i) => [`home/Documents/mixed${i}.txt`, text]));
  app = await launchApp({ files: { 'home/Documents/40k.json': KB40, 'home/Documents/1m.json': MB1, ...mixed } });
});
after(async () => {
  await app?.close();
  relayServer?.close();
  lateServer?.close();
});

// Calls `cmd` `count` times one after another in the page; answers the lengths of the texts it got.
function repeatedCalls(cmd, args, count) {
  return app.evaluate(`
    const lengths = [];
    for (let i = 0; i < ${count}; i += 1) {
      const text = await window.hostBridge.invoke(${JSON.stringify(cmd)}, ${JSON.stringify(args)});
      lengths.push(text.length);
    }
    return lengths;`, 300000);
}

async function assertAnswering() {
  assert.ok(app.programRunning());
  assert.deepEqual(await app.invoke('get_platform'), { ok: true, value: 'windows' });
}

test('a 40 KB file read 200 times', async () => {
  const lengths = await repeatedCalls('plugin:fs|read_text_file', { path: app.path('home/Documents/40k.json') }, 200);
  assert.deepEqual(lengths, Array(200).fill(KB40.length));
  await assertAnswering();
});

test('a 1 MB file read 40 times', async () => {
  const lengths = await repeatedCalls('plugin:fs|read_text_file', { path: app.path('home/Documents/1m.json') }, 40);
  assert.deepEqual(lengths, Array(40).fill(MB1.length));
  await assertAnswering();
});

test('long answers of mixed characters, read side by side, arrive exactly', async () => {
  const paths = MIXED.map((_, i) => app.path(`home/Documents/mixed${i}.txt`));
  const digests = await app.evaluate(`
    const digest = async (text) => [...new Uint8Array(await crypto.subtle.digest('SHA-256', new TextEncoder().encode(text)))]
      .map((byte) => byte.toString(16).padStart(2, '0')).join('');
    const texts = await Promise.all(${JSON.stringify(paths)}.map((path) =>
      window.hostBridge.invoke('plugin:fs|read_text_file', { path })));
    return Promise.all(texts.map(digest));`, 300000);
  assert.deepEqual(digests, MIXED.map(sha256));
  await assertAnswering();
});

test('60 relay answers of 40 KB', async () => {
  const url = `http://127.0.0.1:${relayServer.address().port}/big`;
  const lengths = await repeatedCalls('http_request', { url }, 60);
  assert.deepEqual(lengths, Array(60).fill(KB40.length));
  await assertAnswering();
});

test('then two late relay failures in a row', async () => {
  const url = `http://127.0.0.1:${lateServer.address().port}/late`;
  const answers = await app.evaluate(`
    const answers = [];
    for (let i = 0; i < 2; i += 1) {
      if (i > 0) await new Promise((resolve) => setTimeout(resolve, ${APART_MS}));
      answers.push(window.hostBridge.invoke('http_request', { url: ${JSON.stringify(url)} }).then(
        (value) => ({ ok: true, value }), (error) => ({ ok: false, error })));
    }
    return Promise.all(answers);`, SILENCE_MS + 2 * APART_MS + 20000);
  for (const answer of answers) assert.match(answer.error, /connection closed before message completed$/);
  await assertAnswering();
});
