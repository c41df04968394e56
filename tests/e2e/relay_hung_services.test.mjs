import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createServer as createHttpServer } from 'node:http';
import { createServer as createTcpServer } from 'node:net';
import { launchApp } from './harness/app.mjs';

// Requests to a service that takes the connection and never answers must not hold back a
// request to a healthy one.
let app;
let hung;
let healthy;
const hungSockets = new Set();

const listen = (server) => new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server.address().port)));

before(async () => {
  hung = createTcpServer((socket) => {
    socket.on('error', () => {});
    hungSockets.add(socket);
  });
  healthy = createHttpServer((request, response) => {
    response.writeHead(200, { 'content-type': 'text/plain; charset=utf-8' });
    response.end('healthy');
  });
  await Promise.all([listen(hung), listen(healthy)]);
  app = await launchApp();
});
after(async () => {
  for (const socket of hungSockets) socket.destroy();
  await app?.close();
  hung?.close();
  healthy?.close();
});

test('a request to a healthy service is answered while eight wait for one that never answers', async () => {
  const hungUrl = `http://127.0.0.1:${hung.address().port}/never`;
  const healthyUrl = `http://127.0.0.1:${healthy.address().port}/ok`;
  // The page waits for the healthy answer only; the hung requests would end at their 60 s limit.
  const outcome = await app.evaluate(`
    let hungAnswered = 0;
    for (let i = 0; i < 8; i += 1) {
      window.hostBridge.invoke('http_request', { url: ${JSON.stringify(hungUrl)} }).finally(() => { hungAnswered += 1; });
    }
    const answer = await window.hostBridge.invoke('http_request', { url: ${JSON.stringify(healthyUrl)} });
    return { answer, hungAnswered };`, 20000);
  assert.deepEqual(outcome, { answer: 'healthy', hungAnswered: 0 });
  assert.equal(hungSockets.size, 8);
  assert.deepEqual(await app.invoke('get_platform'), { ok: true, value: 'windows' });
});
