import { defineConfig } from 'vitest/config';
import vue from '@vitejs/plugin-vue';

// The host serves the build output from its embedded-file table under app://localhost/,
// so every asset is referenced with an absolute path.
export default defineConfig({
  plugins: [vue()],
  base: '/',
  build: {
    outDir: process.env.VORLA_DIST_DIR ?? 'dist',
    emptyOutDir: true,
    target: 'es2022',
    chunkSizeWarningLimit: 2048,
  },
  test: {
    environment: 'happy-dom',
    include: ['**/*.test.ts'],
    exclude: ['node_modules/**', 'dist/**'],
    // A test's first dynamic import transforms modules on demand: on a loaded machine that alone
    // can pass the default 5 s. The limit bounds a hung test, not a slow one.
    testTimeout: 30_000,
    hookTimeout: 30_000,
    // Element Plus's per-component style modules import .css files, which only Vite can load.
    server: { deps: { inline: [/element-plus\/es\/components\/.*\/style\//] } },
  },
});
