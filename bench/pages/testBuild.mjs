// The test build of the program and its version come from the build folder (build/ beside
// bench/ unless VORLA_TESTKIT names the program), as CTest hands them to the end-to-end tests.
// Imported before the harness, which reads both when it loads.
import { readFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
process.env.VORLA_TESTKIT ??= resolve(root, 'build/vorla-level-builder-testkit');
process.env.VORLA_VERSION ??= /VORLA_VERSION_TEXT "([^"]+)"/.exec(
  readFileSync(resolve(dirname(process.env.VORLA_TESTKIT), 'generated/app_version.h'), 'utf8'),
)[1];
