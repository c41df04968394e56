import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { rmSync } from 'node:fs';
import { join } from 'node:path';
import { launchApp } from './harness/app.mjs';

let app;
before(async () => {
  app = await launchApp();
});
after(() => app?.close());

test('get_platform answers windows, whatever the arguments', async () => {
  assert.deepEqual(await app.invoke('get_platform'), { ok: true, value: 'windows' });
  assert.deepEqual(await app.invoke('get_platform', { a: 1, b: [2] }), { ok: true, value: 'windows' });
});

test('an unknown command is refused with its name as sent', async () => {
  for (const name of ['Get_platform', 'get_platforms', 'x']) {
    assert.deepEqual(await app.invoke(name), { ok: false, error: `Command ${name} not found` });
  }
});

test('an ill-typed argument is refused before the command runs', async () => {
  const answer = await app.invoke('greet', { name: 5 });
  assert.equal(answer.ok, false);
  assert.equal(answer.error, 'invalid args `name` for command `greet`: invalid type: integer `5`, expected a string');
});

test('load_user_config without a saved configuration answers an empty object', async () => {
  // The page may already have saved its recent files: take the file away first.
  rmSync(join(app.dataDir, 'user-config.json'), { force: true });
  assert.deepEqual(await app.invoke('load_user_config'), { ok: true, value: {} });
  assert.deepEqual(await app.invoke('save_user_config', { config: { b: 1, a: '中' } }), { ok: true, value: null });
  assert.deepEqual(await app.invoke('load_user_config'), { ok: true, value: { a: '中', b: 1 } });
});
