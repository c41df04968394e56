// A program with changed resource files: the program reads config/*.json from its own folder,
// so a test that needs other options or templates runs a copy of it beside changed copies.
import { copyFileSync, cpSync, linkSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';

function placeBinary(original, target) {
  try {
    // A second name of the same file: as quick as a link, yet its folder is the copy's.
    linkSync(original, target);
  } catch {
    copyFileSync(original, target);
  }
}

/**
 * Places `binary` in `folder` beside a copy of its config folder with `changes` applied, and
 * answers the new program's path. `changes`: {fileName: change}, where a change is a function
 * of the shipped file's JSON answering the new JSON, a string written as it stands (for
 * malformed files), or any other value written as JSON.
 */
export function programWithResources(binary, folder, changes) {
  mkdirSync(folder, { recursive: true });
  const program = join(folder, basename(binary));
  placeBinary(binary, program);
  const config = join(folder, 'config');
  cpSync(join(dirname(binary), 'config'), config, { recursive: true });
  for (const [fileName, change] of Object.entries(changes)) {
    const path = join(config, fileName);
    const changed = typeof change === 'function' ? change(JSON.parse(readFileSync(path, 'utf8'))) : change;
    writeFileSync(path, typeof changed === 'string' ? changed : JSON.stringify(changed, null, 2));
  }
  return program;
}

/** The change of options.json that points the program's online service at `url`. */
export const serviceAt = (url) => (options) => ({ ...options, onlineServiceBaseUrl: url });
