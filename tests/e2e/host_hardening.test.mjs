import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { rmSync } from 'node:fs';
import { join } from 'node:path';
import { launchApp } from './harness/app.mjs';

// A user configuration nested far deeper than the host accepts, there from the start.
const DEPTH = 50000;
const DEEP_CONFIG = '['.repeat(DEPTH) + ']'.repeat(DEPTH);
const CONFIG = 'home/.local/share/com.lumet.vorla-level-builder/user-config.json';

let app;
before(async () => {
  app = await launchApp({ files: { [CONFIG]: DEEP_CONFIG } });
});
after(() => app?.close());

test('a user configuration nested too deep is a parse error, not a crash at every start', async () => {
  assert.deepEqual(await app.invoke('load_user_config'), {
    ok: false,
    error: '解析用户配置文件失败: parse error at line 1, column 513: nesting deeper than 512 levels',
  });
  assert.ok(app.programRunning());
});

test('arguments the host cannot hold are invalid arguments of their command', async () => {
  const answers = await app.evaluate(`
    let deep = [];
    for (let i = 0; i < 30000; i += 1) deep = [deep];
    const settle = (promise) => promise.then((value) => ({ ok: true, value }), (error) => ({ ok: false, error }));
    return [
      await settle(window.hostBridge.invoke('save_user_config', { config: deep })),
      await settle(window.hostBridge.invoke('greet', { name: 'a\\ud800' })),
      await settle(window.hostBridge.invoke('plugin:fs|write_text_file', { path: '/tmp/x\\u0000y.json', contents: '' })),
    ];`);
  assert.match(answers[0].error, /^invalid args `config` for command `save_user_config`: .*nesting deeper than 512 levels/);
  assert.match(answers[1].error, /^invalid args `name` for command `greet`: .*surrogate/);
  assert.equal(answers[2].error, 'invalid args `path` for command `write_text_file`: a path may not contain a NUL byte');
  assert.ok(app.programRunning());
  assert.deepEqual(await app.invoke('greet', { name: '中' }), {
    ok: true,
    value: 'Hello, 中! Welcome to the Vorla level builder.',
  });
});

test('an argument array nested too deep is refused as the argument args, the page keeps running', async () => {
  const answers = await app.evaluate(`
    const nested = (depth) => {
      let deep = [];
      for (let i = 1; i < depth; i += 1) deep = [deep];
      return deep;
    };
    const settle = (promise) => promise.then((value) => ({ ok: true, value }), (error) => ({ ok: false, error }));
    return [
      await settle(window.hostBridge.invoke('greet', nested(30000))),
      await settle(window.hostBridge.invoke('greet', nested(600))),
    ];`);
  const refused = { ok: false, error: 'invalid args `args` for command `greet`: nesting deeper than 512 levels' };
  assert.deepEqual(answers, [refused, refused]);
  assert.deepEqual(await app.invoke('get_platform'), { ok: true, value: 'windows' });
});

test('a FIFO in place of a file is refused at once instead of freezing the window', async () => {
  const config = app.path(CONFIG);
  rmSync(config);
  execFileSync('mkfifo', [config]);
  const level = join(app.documents, 'level.json');
  execFileSync('mkfifo', [level]);
  assert.deepEqual(await app.invoke('load_user_config'), {
    ok: false,
    error: '读取用户配置文件失败: the path is not a regular file',
  });
  assert.deepEqual(await app.invoke('plugin:fs|read_text_file', { path: level }), {
    ok: false,
    error: `failed to read file at path: ${level} with error: the path is not a regular file`,
  });
  assert.deepEqual(await app.invoke('get_platform'), { ok: true, value: 'windows' });
});
