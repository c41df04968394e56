import { readFileSync } from 'node:fs';
import { defineConfig } from 'vitest/config';
import vue from '@vitejs/plugin-vue';
import elementPlusStyles from 'unplugin-element-plus/vite';

/**
 * The program's version as CMake's project() line writes it, the only place it is written:
 * major, minor, patch and the build number ([0, 14, 0, 3] for "0.14.0+3").
 */
function programVersion(): number[] {
  const cmake = readFileSync(new URL('../CMakeLists.txt', import.meta.url), 'utf8');
  const match = /^project\(\S+ VERSION (\d+)\.(\d+)\.(\d+)\.(\d+)[ )]/m.exec(cmake);
  if (!match) throw new Error('CMakeLists.txt has no project() line with a four-part version');
  return match.slice(1).map(Number);
}

// The host serves the build output from its embedded-file table under app://localhost/,
// so every asset is referenced with an absolute path.
export default defineConfig({
  // Each `import { ElX } from 'element-plus'` brings ElX's style sheet along, so no component
  // can miss its styles; a lazily loaded module (the message box) loads its sheet with it.
  plugins: [vue(), elementPlusStyles({})],
  base: '/',
  define: { __APP_VERSION__: JSON.stringify(programVersion()) },
  build: {
    outDir: process.env.VORLA_DIST_DIR ?? 'dist',
    emptyOutDir: true,
    target: 'es2022',
    chunkSizeWarningLimit: 2048,
  },
  test: {
    environment: 'happy-dom',
    include: ['**/*.test.ts'],
    setupFiles: ['testing/domSetup.ts'],
    exclude: ['node_modules/**', 'dist/**'],
    // A test's first dynamic import transforms modules on demand: on a loaded machine that alone
    // can pass the default 5 s. The limit bounds a hung test, not a slow one.
    testTimeout: 30_000,
    hookTimeout: 30_000,
    // The style modules the plugin adds import .css files, which only Vite can load.
    server: { deps: { inline: [/element-plus\/es\/components\/.*\/style\//] } },
  },
});
