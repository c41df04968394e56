// The page's side of the bridge on its own: the script run over a stand-in of the host's message
// handler, which reads the posted messages as the host does and answers as it does.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { runInThisContext } from 'node:vm';

// The file is one function expression, which the host calls with its settings.
const defineBridge = runInThisContext(readFileSync(new URL('../../../src/platform/bridge_script.js', import.meta.url), 'utf8'));
const TOKEN = 't0k';
const PART_LENGTH = 8;
const HEAD = '{"ok":true,"value":';

const wellFormed = (text) => text.isWellFormed();

/**
 * The bridge over a stand-in host that answers each call with the reply `replyTo(args)` gives,
 * cut into the given parts when there are more than one; `posted` holds every message.
 */
function bridgeOver(replyTo = (args) => [HEAD + JSON.stringify(args) + '}'], partLength = PART_LENGTH) {
  const posted = [];
  const kept = new Map();
  const waiting = new Map();
  const read = ({ kind, text, part }) => {
    const whole = text ?? kept.get(part);
    return kind === 'string' ? whole : JSON.parse(whole);
  };
  const answer = (message) => {
    if (message.part !== undefined) {
      kept.set(message.part, (kept.get(message.part) ?? '') + message.text);
      return '{"ok":true,"value":null}';
    }
    if (message.answer !== undefined) return waiting.get(message.answer).shift();
    const args = message.whole ? read(message.whole) : Object.fromEntries(Object.entries(message.args).map(([key, sent]) => [key, read(sent)]));
    const parts = replyTo(args);
    if (parts.length === 1) return parts[0];
    waiting.set('1', [...parts]);
    return JSON.stringify({ answer: '1', parts: parts.length });
  };
  const postMessage = (message) => {
    posted.push(structuredClone(message));
    assert.equal(message.token, TOKEN);
    return Promise.reject(new Error(answer(message)));
  };
  globalThis.window = { webkit: { messageHandlers: { host: { postMessage } } } };
  defineBridge({ token: TOKEN, maxDepth: 4, partLength });
  return { bridge: globalThis.window.hostBridge, posted };
}

/** The text of every part posted ahead of the call, and the call's own message. */
const partsAndCall = (posted) => [posted.filter((message) => message.part !== undefined && message.cmd === undefined).map((message) => message.text), posted.at(-1)];

test('a text given in pieces goes in parts of at most the part length that never cut a pair', async () => {
  const cases = [
    { what: 'string pieces, a pair where a part ends', given: (b) => b.writtenText(['abcdefg😀hij', 'klmnopqr']), kind: 'string', value: 'abcdefg😀hijklmnopqr' },
    { what: 'string pieces, a pair cut between two', given: (b) => b.writtenText(['abcdefg\uD83D', '\uDE00hijklmn']), kind: 'json', value: 'abcdefg😀hijklmn' },
    { what: 'a string, a pair where a part ends', given: () => 'a😀😀😀😀', kind: 'string', value: 'a😀😀😀😀' },
    { what: 'JSON pieces, a pair where a part ends', given: (b) => b.writtenJson(['["abcde😀f",', '1,"x"]']), kind: 'json', value: ['abcde😀f', 1, 'x'] },
    { what: 'JSON pieces, a pair cut between two', given: (b) => b.writtenJson(['["abcdefg\uD83D', '\uDE00h"]']), kind: 'json', value: ['abcdefg😀h'] },
    { what: 'JSON written whole, a string of quotes', given: (b) => b.writtenJson('"\\"\\\\中中中中中中"'), kind: 'json', value: '"\\中中中中中中' },
  ];
  for (const { what, given, kind, value } of cases) {
    const { bridge, posted } = bridgeOver();
    const answer = await bridge.invoke('echo', { value: given(bridge) });
    assert.deepEqual(answer, { value }, what);
    const [parts, call] = partsAndCall(posted);
    assert.equal(call.args.value.kind, kind, what);
    assert.ok(parts.length > 1, what);
    for (const part of parts) {
      assert.ok(part.length > 0 && part.length <= PART_LENGTH, `${what}: ${JSON.stringify(part)}`);
      assert.ok(wellFormed(part), `${what}: ${JSON.stringify(part)}`);
    }
  }
});

test('a text with a lone surrogate goes as JSON text with it escaped, whatever form it is given in', async () => {
  const cases = [
    { what: 'a string', given: () => 'a\uD800', sent: '"a\\ud800"' },
    { what: 'string pieces', given: (b) => b.writtenText(['"a', '\uDC00']), sent: '"\\"a\\udc00"' },
    { what: 'JSON pieces', given: (b) => b.writtenJson(['["a', '\uD800"]']), sent: '["a\\ud800"]' },
    { what: 'a value holding one', given: () => ['a\uD800'], sent: '["a\\ud800"]' },
  ];
  for (const { what, given, sent } of cases) {
    const { bridge, posted } = bridgeOver(undefined, 100);
    await bridge.invoke('echo', { value: given(bridge) });
    assert.deepEqual(posted.at(-1).args.value, { kind: 'json', text: sent }, what);
  }
});

test('a long answer is answered as the value, or as its JSON text in the pieces it came in', async () => {
  const value = ['中😀', { a: '"}' }, 12];
  const reply = HEAD + JSON.stringify(value) + '}';
  // The host cuts an answer between characters: every place between two code points.
  const cuts = [...reply.matchAll(/./gsu)].map((match) => match.index).filter((at) => at > HEAD.length);
  for (const cut of cuts) {
    const parts = [reply.slice(0, cut), reply.slice(cut)];
    assert.deepEqual(await bridgeOver(() => parts).bridge.invoke('read'), value, `cut at ${cut}`);
    const pieces = await bridgeOver(() => parts).bridge.invokeForJsonPieces('read');
    assert.equal(pieces.length, 2, `cut at ${cut}`);
    assert.equal(pieces.join(''), JSON.stringify(value), `cut at ${cut}`);
  }
  const threeParts = [reply.slice(0, HEAD.length + 1), reply.slice(HEAD.length + 1, -1), '}'];
  assert.deepEqual(await bridgeOver(() => threeParts).bridge.invokeForJsonPieces('read'), ['[', JSON.stringify(value).slice(1), '']);
});

test('a short answer, an answer cut inside its head and a refusal', async () => {
  const reply = `${HEAD}"中"}`;
  assert.deepEqual(await bridgeOver(() => [reply]).bridge.invokeForJsonPieces('read'), ['"中"']);
  assert.deepEqual(await bridgeOver(() => [reply.slice(0, 5), reply.slice(5)]).bridge.invokeForJsonPieces('read'), ['"中"']);
  const refusal = () => ['{"error":"Command read not found","ok":false}'];
  await assert.rejects(bridgeOver(refusal).bridge.invokeForJsonPieces('read'), (error) => error === 'Command read not found');
  await assert.rejects(bridgeOver(refusal).bridge.invoke('read'), (error) => error === 'Command read not found');
});
