// @vitest-environment node
// Keeps the front-end's imports pointing down the layers and free of cycles:
// shell → online → pages → editors → widgets → document → common → host.
import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';

const ROOT = dirname(fileURLToPath(import.meta.url));
const LAYERS = ['host', 'common', 'document', 'widgets', 'editors', 'pages', 'online', 'shell'];
const SKIPPED_FOLDERS = new Set(['node_modules', 'dist', 'public']);
const IMPORT_PATTERN = /(?:\bfrom\s*|\bimport\s*\(\s*|^\s*import\s+)['"](\.{1,2}\/[^'"]+)['"]/gm;

const isTest = (file: string) => file.endsWith('.test.ts');
const isTestSupport = (file: string) => file.startsWith('testing/');
// The build's configuration also sets up the test runs, with the tests' own time limits.
const isBuildConfig = (file: string) => file === 'vite.config.ts';

function sourceFiles(folder = ROOT): string[] {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) return SKIPPED_FOLDERS.has(name) ? [] : sourceFiles(path);
    return /\.(ts|vue)$/.test(name) && !name.endsWith('.d.ts') ? [relative(ROOT, path)] : [];
  });
}

function resolveImport(from: string, specifier: string): string | null {
  const base = resolve(ROOT, dirname(from), specifier);
  for (const candidate of [base, `${base}.ts`, `${base}.vue`, join(base, 'index.ts')]) {
    if (existsSync(candidate) && statSync(candidate).isFile()) return relative(ROOT, candidate);
  }
  return null;
}

const TYPE_ONLY_IMPORT = /^\s*(?:import|export)\s+type\b[^;]*?from\s*['"][^'"]+['"]/gm;

function importedFiles(file: string, text: string): string[] {
  return [...text.matchAll(IMPORT_PATTERN)].flatMap(([, specifier]) => resolveImport(file, specifier) ?? []);
}

const DYNAMIC_IMPORT = /\bimport\s*\(\s*['"][^'"]+['"]/g;

/** The files below the front-end's folder that `file` imports (assets included). */
function importsOf(file: string): { all: string[]; loaded: string[] } {
  const text = readFileSync(join(ROOT, file), 'utf8');
  // Type-only imports are erased from the program: they bind the layers but load nothing. A
  // dynamic import loads after its importer has run, so it cannot close a loading cycle (the
  // editors that open each other recursively rely on that).
  const loadedText = text.replace(TYPE_ONLY_IMPORT, '').replace(DYNAMIC_IMPORT, '');
  return { all: importedFiles(file, text), loaded: importedFiles(file, loadedText) };
}

/** The layer's rank, or null for files outside the layers (main.ts, assets). */
function rankOf(file: string): number | null {
  const rank = LAYERS.indexOf(file.split('/')[0]);
  return rank < 0 ? null : rank;
}

const files = sourceFiles();
const graph = new Map(files.map((file) => [file, importsOf(file)]));

function upwardImports(): string[] {
  const found: string[] = [];
  for (const [file, { all }] of graph) {
    if (isTest(file) || isTestSupport(file) || isBuildConfig(file)) continue;
    for (const target of all) {
      const [from, to] = [rankOf(file), rankOf(target)];
      if (isTestSupport(target) || (from !== null && to !== null && to > from)) found.push(`${file} → ${target}`);
    }
  }
  return found;
}

/** One cycle among the modules that the program loads, as a list of files, or null. */
function findCycle(): string[] | null {
  const state = new Map<string, 'open' | 'done'>();
  const stack: string[] = [];
  const visit = (file: string): string[] | null => {
    if (state.get(file) === 'done') return null;
    if (state.get(file) === 'open') return [...stack.slice(stack.indexOf(file)), file];
    state.set(file, 'open');
    stack.push(file);
    for (const target of graph.get(file)?.loaded ?? []) {
      const cycle = visit(target);
      if (cycle) return cycle;
    }
    stack.pop();
    state.set(file, 'done');
    return null;
  };
  for (const file of files) {
    if (isTest(file) || isTestSupport(file)) continue;
    const cycle = visit(file);
    if (cycle) return cycle;
  }
  return null;
}

describe('the import graph', () => {
  it('reads the imports of the program', () => {
    expect(graph.get('shell/bootstrap.ts')?.loaded).toContain('document/ResourceService.ts');
    expect(graph.get('document/settledMarks.ts')).toEqual({ all: ['document/keyOrder.ts'], loaded: [] });
  });

  it('has no import that points up a layer, and no program module imports test support', () => {
    expect(upwardImports()).toEqual([]);
  });

  it('has no cycle', () => {
    expect(findCycle()).toBeNull();
  });
});
