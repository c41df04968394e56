// The harness itself: a program that cannot start fails the start at once, with its output,
// instead of leaving the driver waiting until CTest's limit.
import { after, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchApp } from './harness/app.mjs';

let app;
after(() => app?.close());

test('a program that ends during its start fails the start with what it printed', async () => {
  app = await launchApp();
  app.programArgs = ['--no-such-option'];
  await assert.rejects(app.restart(), (error) => {
    assert.match(error.message, /^the program ended before its window opened/);
    assert.match(error.message, /usage: .*vorla-level-builder-testkit/);
    return true;
  });
});
