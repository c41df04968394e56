import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { launchApp } from './harness/app.mjs';
import { waitFor } from './harness/page.mjs';

let app;
before(async () => {
  app = await launchApp();
});
after(() => app?.close());

test('calls without the bridge, or from a frame, are not answered', async () => {
  const answers = await app.evaluate(`
    const settle = (promise) => promise.then((v) => ['resolved', v], (e) => ['rejected', String(e)]);
    const frame = document.createElement('iframe');
    frame.srcdoc = '<p>frame</p>';
    // The frame's window exists as soon as it is in the document, which is all the calls need.
    document.body.appendChild(frame);
    const call = { cmd: 'get_platform', args: {} };
    const direct = await settle(window.webkit.messageHandlers.host.postMessage(call));
    const inFrame = await settle(frame.contentWindow.webkit.messageHandlers.host.postMessage(call));
    const frameHasBridge = 'hostBridge' in frame.contentWindow;
    frame.remove();
    return { direct, inFrame, frameHasBridge };`);
  // The host's envelope comes as the message of the rejection; only the injected bridge unwraps it.
  const refused = ['rejected', `Error: ${JSON.stringify({ error: 'the host answers only its own page', ok: false })}`];
  assert.deepEqual(answers, { direct: refused, inFrame: refused, frameHasBridge: false });
});

test('calls sent together are each answered', async () => {
  const answers = await app.evaluate(`
    const calls = ['load_options', 'load_default_data', 'load_templates', 'get_platform', 'nope'].map((name) =>
      window.hostBridge.invoke(name).then((v) => typeof v, (e) => e));
    return Promise.all(calls);`);
  assert.deepEqual(answers, ['object', 'object', 'object', 'string', 'Command nope not found']);
});

test('an answer for a page that was reloaded is dropped, and the new page works', async () => {
  // http_request answers later from a worker thread; reload before it can.
  await app.session.executeSync(`
    window.beforeReload = true;
    window.hostBridge.invoke('http_request', { url: 'http://127.0.0.1:9/' }).catch(() => {});
    location.reload();`);
  await waitFor(app, 'return !window.beforeReload && document.readyState === "complete"', [], { what: 'the reloaded page' });
  assert.deepEqual(await app.invoke('get_platform'), { ok: true, value: 'windows' });
});

test('http_request answers from its worker thread', async () => {
  const answer = await app.invoke('http_request', { url: 'http://127.0.0.1:9/' });
  assert.equal(answer.ok, false);
  assert.match(answer.error, /^HTTP请求失败: /);
});

test('the bridge keeps one recovery copy for its window', async () => {
  assert.deepEqual(await app.invoke('bridge|take_recovery_copy'), { ok: true, value: null });
  assert.deepEqual(await app.invoke('bridge|keep_recovery_copy', { copy: '{"data":{}}' }), { ok: true, value: null });
  assert.deepEqual(await app.invoke('bridge|take_recovery_copy'), { ok: true, value: { copy: '{"data":{}}' } });
  assert.deepEqual(await app.invoke('bridge|keep_recovery_copy', { copy: 5 }), {
    ok: false,
    error: 'invalid args `copy` for command `keep_recovery_copy`: invalid type: integer `5`, expected a string',
  });
  assert.deepEqual(await app.invoke('bridge|take_recovery_copy'), { ok: true, value: { copy: '{"data":{}}' } });
  assert.deepEqual(await app.invoke('bridge|keep_recovery_copy', { copy: null }), { ok: true, value: null });
  assert.deepEqual(await app.invoke('bridge|take_recovery_copy'), { ok: true, value: null });
});

test('a long argument arrives whole, and a call made after it runs after it', async () => {
  // Past the length the bridge posts in parts; every part boundary falls inside a surrogate pair.
  const result = await app.evaluate(`
    const text = 'a' + '😀"中'.repeat(400000);
    const long = window.hostBridge.invoke('bridge|keep_recovery_copy', { copy: text });
    const kept = await window.hostBridge.invoke('bridge|take_recovery_copy');
    await long;
    await window.hostBridge.invoke('bridge|keep_recovery_copy', { copy: null });
    return kept?.copy === text;`);
  assert.equal(result, true);

  const path = app.path('home/Documents/long.txt');
  const written = await app.evaluate(`
    const path = ${JSON.stringify(path)};
    await window.hostBridge.invoke('save_file_to_path', { filePath: path, content: 'a' + '😀"中'.repeat(400000) });
    return true;`);
  assert.equal(written, true);
  assert.equal(readFileSync(path, 'utf8'), `a${'😀"中'.repeat(400000)}`);
});

test('a string given in pieces arrives whole, past the part length and with a surrogate pair cut between two pieces', async () => {
  const result = await app.evaluate(`
    const long = Array.from({ length: 400 }, (_, i) => '😀'.repeat(500 + i) + '"中\\\\'.repeat(i % 3));
    const greets = async (pieces) => (await window.hostBridge.invoke('greet', { name: window.hostBridge.writtenText(pieces) })).includes(pieces.join(''));
    return [await greets(long), await greets(['a\\uD83D', '\\uDE00b']), await greets([])];`);
  assert.deepEqual(result, [true, true, true]);
});

test('a value the page wrote in pieces arrives whole, and an answer can come as its JSON text in the pieces it arrived in', async () => {
  // Pieces of varied lengths past the part length; a part boundary falls inside a surrogate pair.
  const result = await app.evaluate(`
    const pieces = ['"', ...Array.from({ length: 400 }, (_, i) => '😀'.repeat(500 + i) + '中'.repeat(i % 3)), '"'];
    const name = JSON.parse(pieces.join(''));
    const greeting = await window.hostBridge.invoke('greet', { name: window.hostBridge.writtenJson(pieces) });
    const longPieces = await window.hostBridge.invokeForJsonPieces('greet', { name });
    const shortPieces = await window.hostBridge.invokeForJsonPieces('get_platform');
    const refusal = await window.hostBridge.invokeForJsonPieces('no_such_command').catch((error) => error);
    return [greeting.includes(name), longPieces.length > 1, JSON.parse(longPieces.join('')) === greeting, shortPieces, refusal];`);
  assert.deepEqual(result, [true, true, true, ['"windows"'], 'Command no_such_command not found']);
});
