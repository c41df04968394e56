import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { defineConfig, type TestProjectConfiguration } from 'vitest/config';
import vue from '@vitejs/plugin-vue';
import elementPlusStyles from 'unplugin-element-plus/vite';
import { iconModules } from './iconModules';
import { TEST_LIMIT_MS } from './testing/waitLimit';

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

/** What makes a test need a DOM: mounting, Vue components, Element Plus, the page's globals. */
const DOM_TEST = /@vue\/test-utils|\.vue'|testing\/(mountPage|withSetup|fakeHost)|element-plus|\b(document|window)\./;

/** What makes a test need a process of its own: a time zone set for it. */
const TIME_ZONE_TEST = /process\.env\.TZ/;

// Each test file runs in a fresh worker that loads its packages anew: Element Plus as it is
// published is a thousand modules, longer to load than a DOM test file takes to run. Bundled
// once per run, each package loads as one module.
const DOM_TEST_PACKAGES = ['vue', 'element-plus', '@element-plus/icons-vue', '@vue/test-utils'];

type TestGroup = 'dom' | 'node' | 'timeZone';

/**
 * The test files below the front-end by what they need: a DOM (happy-dom), a process of their
 * own, or neither (the node environment, which starts in a fraction of happy-dom's time).
 */
function testFiles(): Record<TestGroup, string[]> {
  const found: Record<TestGroup, string[]> = { dom: [], node: [], timeZone: [] };
  const groupOf = (text: string): TestGroup => (TIME_ZONE_TEST.test(text) ? 'timeZone' : DOM_TEST.test(text) ? 'dom' : 'node');
  const visit = (folder: string): void => {
    for (const entry of readdirSync(folder, { withFileTypes: true })) {
      const path = join(folder, entry.name);
      if (entry.isDirectory() && !['node_modules', 'dist', 'public'].includes(entry.name)) visit(path);
      else if (entry.name.endsWith('.test.ts')) found[groupOf(readFileSync(path, 'utf8'))].push(path);
    }
  };
  visit('.');
  return found;
}

const isTestRun = process.env.VITEST !== undefined;
const vueOptions = { features: { optionsAPI: false } };

// The host serves the build output from its embedded-file table under app://localhost/,
// so every asset is referenced with an absolute path.
export default defineConfig({
  // Each `import { ElX } from 'element-plus'` brings ElX's style sheet along, so no component
  // can miss its styles; a lazily loaded module (the message box) loads its sheet with it.
  // Tests draw nothing and leave the style sheets out.
  // No component here, nor any of Element Plus's that this program uses, is written with the
  // options API: leaving its support out spares every component instance the options pass and
  // the bundle its code.
  plugins: isTestRun ? [vue(vueOptions)] : [vue(vueOptions), elementPlusStyles({}), iconModules()],
  base: '/',
  define: { __APP_VERSION__: JSON.stringify(programVersion()) },
  build: {
    outDir: process.env.VORLA_DIST_DIR ?? 'dist',
    emptyOutDir: true,
    target: 'es2022',
    chunkSizeWarningLimit: 2048,
  },
  test: {
    exclude: ['node_modules/**', 'dist/**'],
    // A test slower than this is listed as slow. The time-out only bounds a hung test: on a
    // machine busy with parallel builds a page test's first mount alone can take seconds.
    slowTestThreshold: 300,
    testTimeout: TEST_LIMIT_MS,
    setupFiles: ['testing/waitSetup.ts'],
    projects: isTestRun ? testProjects() : [],
  },
});

// Worker threads start faster than processes; a time zone, though, is one per process.
function testProjects(): TestProjectConfiguration[] {
  const files = testFiles();
  return [
    { extends: true, test: { name: 'node', environment: 'node', pool: 'threads', include: files.node } },
    { extends: true, test: { name: 'time zones', environment: 'node', pool: 'forks', include: files.timeZone } },
    {
      extends: true,
      test: {
        name: 'dom',
        environment: 'happy-dom',
        pool: 'threads',
        include: files.dom,
        setupFiles: ['testing/domSetup.ts'],
        deps: { optimizer: { web: { enabled: true, include: DOM_TEST_PACKAGES } } },
      },
    },
  ];
}

