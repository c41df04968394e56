// What a designer does with the wave page's tools (" 散布工具 " and " 查找编辑 "): open and close
// them, fill the distribution pool, open the template select, and the template file the tool
// keeps in the application-data folder.
//
//   await openTool(app, '.wave-distribution-open', TOOL);
//   await addToPool(app, '普通僵尸', 3);
//   const templates = templatesFile(app);        // the file parsed, or undefined
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { WAIT_LIMIT_MS } from './limits.mjs';
import { click, sleep, waitFor, waitForCount } from './page.mjs';
import { pickOption, typeNumber } from './widgets.mjs';

/** The distribution tool's dialog and the popper of its template select. */
export const TOOL = '.distribution-tool';
export const TEMPLATE_OPTIONS = '.distribution-template-options';

/** Presses `button` and waits until `dialog` is shown and at rest. */
export async function openTool(app, button, dialog) {
  await click(app, button);
  await waitForCount(app, dialog, 1);
  // The dialog slides in: a point aimed at the canvas while it moves lands beside its mark.
  const atRest = `const shown = document.querySelector(arguments[0]);
    return (shown.closest('.el-overlay') ?? shown).getAnimations({ subtree: true }).length === 0;`;
  await waitFor(app, atRest, [dialog], { what: `${dialog} at rest` });
}

/** Closes `dialog` by its close button and waits until it is gone. */
export async function closeDialog(app, dialog) {
  await click(app, `${dialog} .el-dialog__headerbtn`);
  await waitForCount(app, dialog, 0);
}

const templatesPath = (app) => join(app.dataDir, 'templates', 'zombie_distribution_templates.json');

/** The template file parsed, or undefined when there is none. */
export function templatesFile(app) {
  const path = templatesPath(app);
  return existsSync(path) ? JSON.parse(readFileSync(path, 'utf8')) : undefined;
}

/** Writes the template file: `templates` as JSON, or a string as it stands (a half-written file). */
export function writeTemplatesFile(app, templates) {
  const path = templatesPath(app);
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, typeof templates === 'string' ? templates : JSON.stringify(templates));
  return path;
}

/** Waits until the template file holds what `check` accepts; answers it. */
export async function waitForTemplates(app, check, what) {
  const deadline = Date.now() + WAIT_LIMIT_MS;
  for (;;) {
    const templates = templatesFile(app);
    if (templates && check(templates)) return templates;
    if (Date.now() > deadline) throw new Error(`template file: ${what}; holds ${JSON.stringify(templates)}`);
    await sleep(50);
  }
}

/** Opens the template select and waits for its entries: every template of the file, or the first `shown`. */
export async function openTemplateSelect(app, shown) {
  await waitFor(
    app,
    `const select = document.querySelector('${TOOL} .dist-template-select');
     if (!select) return false;
     if (select.querySelector('input').getAttribute('aria-expanded') !== 'true') select.querySelector('.el-select__wrapper').click();
     return true;`,
  );
  await waitForCount(app, `${TEMPLATE_OPTIONS} .el-select-dropdown__item`, shown ?? templatesFile(app)?.length ?? 0);
  // The options drop down: a pointer aimed at them while they move misses.
  await waitFor(app, `return document.querySelector('${TEMPLATE_OPTIONS}')?.getAnimations({ subtree: true }).length === 0`, [], {
    what: 'the template options at rest',
  });
}

/** Adds `count` of the zombie labelled `label` to the distribution pool. */
export async function addToPool(app, label, count) {
  await pickOption(app, '.dist-pool-zombie', label);
  await typeNumber(app, '.dist-pool-count', count);
  await click(app, '.dist-pool-add-button');
}
