import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { symlinkSync } from 'node:fs';
import { launchApp } from './harness/app.mjs';

let app;
before(async () => {
  app = await launchApp({
    files: {
      'home/Documents/level.json': '{"LevelName":"第一关"}',
      'home/Documents/sub/deep.json': '{}',
      'elsewhere/secret.json': '{"secret":true}',
      // Left by a save of an earlier run that was killed, and a file of another program.
      'home/Documents/.level.json.tmp-2147483000-0-17': '{"LevelName":"半',
      'home/Documents/.~lock.level.json#': 'another program',
    },
  });
  symlinkSync(app.path('elsewhere/secret.json'), app.path('home/Documents/link.json'));
});
after(() => app?.close());

test('files directly in the documents folder can be read and written, and what a killed save left goes', async () => {
  const level = app.path('home/Documents/level.json');
  assert.deepEqual(await app.invoke('plugin:fs|read_text_file', { path: level }), {
    ok: true,
    value: '{"LevelName":"第一关"}',
  });
  const created = app.path('home/Documents/new.json');
  assert.deepEqual(await app.invoke('plugin:fs|write_text_file', { path: created, contents: '{}' }), {
    ok: true,
    value: null,
  });
  const listing = await app.invoke('plugin:fs|read_dir', { path: app.documents });
  assert.deepEqual(listing.value.map((entry) => entry.name).sort(), [
    '.~lock.level.json#', 'level.json', 'link.json', 'new.json', 'sub',
  ]);
});

test('paths outside the scope are forbidden, also through .. and links', async () => {
  for (const path of [
    app.path('elsewhere/secret.json'),
    app.path('home/Documents/../../elsewhere/secret.json'),
    app.path('home/Documents/link.json'),
    app.path('home/Documents/sub/deep.json'),
    app.path('home/.local/share/com.lumet.vorla-level-builder/user-config.json'),
  ]) {
    assert.deepEqual(await app.invoke('plugin:fs|read_text_file', { path }), {
      ok: false,
      error: `forbidden path: ${path}`,
    });
  }
});

test('plugin commands outside the permission lists are refused', async () => {
  assert.deepEqual(await app.invoke('plugin:opener|open_path', { path: '/bin/sh' }), {
    ok: false,
    error: 'opener.open_path not allowed by ACL',
  });
  assert.deepEqual(await app.invoke('plugin:shell|execute', {}), { ok: false, error: 'shell.execute not allowed by ACL' });
});

test('the opener hands on web addresses only', async () => {
  assert.deepEqual(await app.invoke('plugin:opener|open_url', { url: 'file:///etc/passwd' }), {
    ok: false,
    error: 'Not allowed to open url file:///etc/passwd',
  });
  for (const url of ['mailto:', 'tel:']) {
    assert.deepEqual(await app.invoke('plugin:opener|open_url', { url }), { ok: false, error: `Not allowed to open url ${url}` });
  }
  assert.deepEqual(await app.invoke('plugin:opener|open_url', { url: 'https://example.org/download' }), {
    ok: true,
    value: null,
  });
  assert.deepEqual(app.record(), [{ kind: 'open_url', url: 'https://example.org/download' }]);
});

test('paths are joined', async () => {
  assert.deepEqual(await app.invoke('plugin:path|join', { paths: ['/levels', 'a', 'b.json'] }), {
    ok: true,
    value: '/levels/a/b.json',
  });
});
