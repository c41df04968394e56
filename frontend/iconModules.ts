// Element Plus's icon set ships as one module, so the bundler puts every icon the program uses
// into one chunk, which the first screen then loads whole. Served as one module per icon, each
// icon goes to the chunk of the code that shows it.
import { readFileSync } from 'node:fs';
import type { Plugin } from 'vite';

const ICON_SET = '@element-plus/icons-vue';
const SET_ID = '\0icon-set';
const ICON_ID = '\0icon-set:';

/** The set as a module that re-exports each icon from a module of its own. */
export interface SplitIconSet {
  facade: string;
  /** Each icon module's code, by the binding the set's module gives the icon. */
  icons: Map<string, string>;
}

const SECTION = /^\/\/ src\/components\/[\w-]+\.vue$/m;
const BINDING = /^\}\), (\w+_default) = _sfc_main\d*;$/m;
const EXPORTED = /\b(\w+_default) as (\w+)\b/g;

/**
 * Splits the set's module, a section per icon (each with its own imports, ending with the
 * icon's binding) and one export list, into a module per icon. Throws on any other layout, so
 * that a changed package fails the build rather than losing icons.
 */
export function splitIconSet(source: string): SplitIconSet {
  const exportsAt = source.lastIndexOf('\nexport {');
  if (exportsAt < 0) throw new Error(`${ICON_SET}: no export list`);
  const icons = new Map<string, string>();
  for (const section of source.slice(0, exportsAt).split(SECTION).slice(1)) {
    const binding = BINDING.exec(section)?.[1];
    if (!binding) throw new Error(`${ICON_SET}: an icon without its binding`);
    icons.set(binding, `${section}\nexport default ${binding};\n`);
  }
  const facade = [...source.slice(exportsAt).matchAll(EXPORTED)].map(([, binding, name]) => {
    if (!icons.has(binding)) throw new Error(`${ICON_SET}: ${name} exported without its icon`);
    return `export { default as ${name} } from ${JSON.stringify(ICON_ID + binding)};\n`;
  });
  if (facade.length !== icons.size) throw new Error(`${ICON_SET}: icons left out of the export list`);
  return { facade: facade.join(''), icons };
}

/** Resolves the icon set, for our code and Element Plus's alike, to a module per icon. */
export function iconModules(): Plugin {
  let split: SplitIconSet | undefined;
  return {
    name: 'icon-modules',
    apply: 'build',
    enforce: 'pre',
    async resolveId(source, importer) {
      if (source.startsWith(ICON_ID)) return { id: source, moduleSideEffects: false };
      if (source !== ICON_SET) return null;
      if (!split) {
        const set = await this.resolve(source, importer, { skipSelf: true });
        if (!set) return null;
        split = splitIconSet(readFileSync(set.id, 'utf8'));
      }
      return { id: SET_ID, moduleSideEffects: false };
    },
    load(id) {
      if (id === SET_ID) return split?.facade;
      return id.startsWith(ICON_ID) ? split?.icons.get(id.slice(ICON_ID.length)) : null;
    },
  };
}
