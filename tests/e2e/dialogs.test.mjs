import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { launchApp } from './harness/app.mjs';

let app;
before(async () => {
  app = await launchApp({
    files: {
      'elsewhere/picked.json': '{"picked":1}',
      'elsewhere/other.json': '{}',
      'folder/one.json': '1',
      'folder/inner/two.json': '2',
    },
  });
});
after(() => app?.close());

const read = (path) => app.invoke('plugin:fs|read_text_file', { path });

test('a file picked in the open dialog becomes readable', async () => {
  const picked = app.path('elsewhere/picked.json');
  assert.equal((await read(picked)).error, `forbidden path: ${picked}`);
  app.answerDialogs(picked);
  const options = { title: '打开关卡', filters: [{ name: 'JSON Files', extensions: ['json'] }] };
  assert.deepEqual(await app.invoke('plugin:dialog|open', options), { ok: true, value: picked });
  assert.deepEqual(await read(picked), { ok: true, value: '{"picked":1}' });
  assert.equal((await read(app.path('elsewhere/other.json'))).ok, false);
  assert.deepEqual(app.record().at(-1), { kind: 'open', options });
});

test('a picked folder opens its direct entries only', async () => {
  app.answerDialogs(app.path('folder'));
  assert.deepEqual(await app.invoke('plugin:dialog|open', { directory: true }), { ok: true, value: app.path('folder') });
  assert.deepEqual(await read(app.path('folder/one.json')), { ok: true, value: '1' });
  assert.equal((await read(app.path('folder/inner/two.json'))).ok, false);
});

test('a path picked in the save dialog can be written', async () => {
  const target = app.path('elsewhere/saved.json');
  app.answerDialogs(target);
  assert.deepEqual(await app.invoke('plugin:dialog|save', { defaultPath: 'level.json' }), { ok: true, value: target });
  assert.deepEqual(await app.invoke('plugin:fs|write_text_file', { path: target, contents: '{"a":1}' }), {
    ok: true,
    value: null,
  });
  assert.equal(readFileSync(target, 'utf8'), '{"a":1}');
});

test('a cancelled dialog answers null', async () => {
  app.answerDialogs(null);
  assert.deepEqual(await app.invoke('plugin:dialog|open', {}), { ok: true, value: null });
});

test('the save prompt asks with the action in its title', async () => {
  app.answerDialogs('DontSave', 'Save', 'Cancel');
  for (const expected of ['DontSave', 'Save', 'Cancel']) {
    assert.deepEqual(await app.invoke('show_save_confirm_dialog', { action: '打开文件' }), { ok: true, value: expected });
  }
  assert.deepEqual(app.record().at(-1), {
    kind: 'message',
    title: '打开文件前保存确认',
    text: '当前文件还没有保存，是否要保存？',
  });
});
