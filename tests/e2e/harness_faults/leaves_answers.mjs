// A test file that harness_faults.test.mjs runs on its own: its tests leave dialog answers that
// no dialog took, in each way a test can, for the harness to report.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchApp } from '../harness/app.mjs';

let app;
before(async () => {
  app = await launchApp();
});
after(() => app?.close());

const openDialog = () => app.invoke('plugin:dialog|open', {});

test('fails before its dialog came', () => {
  app.answerDialogs('/left/by/the/failed/test.json');
  assert.fail('the failure of its own');
});

test('finds no answer left by the test before', async () => {
  assert.deepEqual(await openDialog(), { ok: true, value: null });
});

test('passes with one answer taken and one that no dialog took', async () => {
  app.answerDialogs('/taken.json', 'DontSave');
  assert.deepEqual(await openDialog(), { ok: true, value: '/taken.json' });
});

test('passes with an answer queued before a restart', async () => {
  app.answerDialogs('/before/the/restart.json');
  await app.restart();
  app.answerDialogs('/after/the/restart.json');
  assert.deepEqual(await openDialog(), { ok: true, value: '/after/the/restart.json' });
});
