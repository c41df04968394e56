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
    // Element Plus's per-component style modules import .css files, which only Vite can load.
    server: { deps: { inline: [/element-plus\/es\/components\/.*\/style\//] } },
  },
});
