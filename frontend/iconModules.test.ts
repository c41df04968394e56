// @vitest-environment node
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import * as iconSet from '@element-plus/icons-vue';
import { describe, expect, it } from 'vitest';
import { splitIconSet } from './iconModules';

/** The set's ES module, the one the bundler reads. */
function installedSet(): string {
  const manifest = createRequire(import.meta.url).resolve('@element-plus/icons-vue/package.json');
  const { module } = JSON.parse(readFileSync(manifest, 'utf8')) as { module: string };
  return readFileSync(join(dirname(manifest), module), 'utf8');
}

const icon = (file: string, binding: string) =>
  `// src/components/${file}.vue\nimport { defineComponent as _d } from "vue";\nvar _sfc_main = _d({});\n}), ${binding} = _sfc_main;\n`;

describe('splitIconSet', () => {
  it('gives every icon of the installed set a module of its own, re-exported under its name', () => {
    const { facade, icons } = splitIconSet(installedSet());
    const names = [...facade.matchAll(/default as (\w+) \}/g)].map(([, name]) => name);
    expect(names.sort()).toEqual(Object.keys(iconSet).sort());
    expect(icons.size).toBe(names.length);
    for (const code of icons.values()) expect(code.match(/^\/\/ src\/components\//gm)).toBeNull();
    for (const code of icons.values()) expect(code.match(/\bexport default \w+_default;/g)).toHaveLength(1);
  });

  it('keeps each icon with its own imports and exports its binding', () => {
    const { facade, icons } = splitIconSet(`${icon('aim', 'aim_default')}\nexport {\n  aim_default as Aim\n};\n`);
    expect(facade).toBe('export { default as Aim } from "\\u0000icon-set:aim_default";\n');
    expect(icons.get('aim_default')).toBe(
      '\nimport { defineComponent as _d } from "vue";\nvar _sfc_main = _d({});\n}), aim_default = _sfc_main;\n\nexport default aim_default;\n',
    );
  });

  it.each([
    ['no export list', icon('aim', 'aim_default')],
    ['an icon without its binding', `// src/components/aim.vue\nvar x = 1;\nexport {\n  aim_default as Aim\n};`],
    ['a name exported without its icon', `${icon('aim', 'aim_default')}\nexport {\n  aim_default as Aim,\n  cut_default as Cut\n};`],
    ['an icon left out of the export list', `${icon('aim', 'aim_default')}${icon('cut', 'cut_default')}\nexport {\n  aim_default as Aim\n};`],
  ])('refuses a set with %s', (_, source) => {
    expect(() => splitIconSet(source)).toThrow('@element-plus/icons-vue');
  });
});
