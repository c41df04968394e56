// The folder tidy: every level file directly in one folder goes through the load and then the
// save conversions and is written back in file form, so old or hand-made level files take the
// editor's current form and key order. It works on the files alone, never on the open document.
//
// Each file is handled on its own: one that cannot be read, converted or written is counted as
// failed and left as it was (the host writes through a temporary file renamed over the old one),
// and the tidy goes on with the next.

import { scriptRunner } from '../../document/documentHooks';
import { readDir, readTextFile, writeTextFile, type DirEntry } from '../../host/fs';
import { join } from '../../host/path';
import type { PlainObject } from '../../document/plainData';
import { isLevelDocument } from './isLevelDocument';

export interface TidyCounts {
  jsonFiles: number;
  levels: number;
  written: number;
  skipped: number;
  failed: number;
}

const BYTE_ORDER_MARK = '\uFEFF';

/**
 * A plain file directly in the folder whose name ends in ".json" in any letter case. A symbolic
 * link is never one, whatever it points at: following it could rewrite a file outside the folder.
 */
function isJsonFile(entry: DirEntry): boolean {
  return entry.isFile && !entry.isSymlink && entry.name.toLowerCase().endsWith('.json');
}

/** The level in the text, or undefined when the text is not JSON or not a level. */
function levelOf(text: string): PlainObject | undefined {
  const body = text.startsWith(BYTE_ORDER_MARK) ? text.slice(BYTE_ORDER_MARK.length) : text;
  try {
    const parsed: unknown = JSON.parse(body);
    return isLevelDocument(parsed) ? parsed : undefined;
  } catch {
    return undefined;
  }
}

/** The level in file form; rejects when a conversion the file form needs failed. */
async function tidied(level: PlainObject): Promise<PlainObject> {
  await scriptRunner.runScripts(level, true);
  return scriptRunner.runScripts(level, false);
}

/**
 * Joins names of the folder's entries to the folder as the host joins paths. An entry's name is
 * one path component, so every join only appends it to the same prefix: one call to the host
 * for the whole folder instead of a round trip per file.
 */
async function entryPathJoiner(folder: string): Promise<(name: string) => string> {
  const probe = 'x';
  const prefix = (await join(folder, probe)).slice(0, -probe.length);
  return (name) => prefix + name;
}

async function tidyFile(path: string, counts: TidyCounts): Promise<void> {
  try {
    const level = levelOf(await readTextFile(path));
    if (!level) {
      counts.skipped++;
      return;
    }
    counts.levels++;
    await writeTextFile(path, JSON.stringify(await tidied(level)));
    counts.written++;
  } catch (error) {
    counts.failed++;
    console.warn('整理关卡文件失败:', path, error);
  }
}

/**
 * Tidies every level file directly in the folder, one after another; rejects only when the
 * folder cannot be listed or its path joined.
 */
export async function tidyFolder(folder: string): Promise<TidyCounts> {
  const entries = await readDir(folder);
  const pathOf = await entryPathJoiner(folder);
  const counts: TidyCounts = { jsonFiles: 0, levels: 0, written: 0, skipped: 0, failed: 0 };
  for (const entry of entries.filter(isJsonFile)) {
    counts.jsonFiles++;
    await tidyFile(pathOf(entry.name), counts);
  }
  return counts;
}

export function tidySummary(counts: TidyCounts): string {
  return (
    `批量字段排序整理完成：JSON ${counts.jsonFiles} 个，关卡 ${counts.levels} 个，` +
    `写入 ${counts.written} 个，跳过 ${counts.skipped} 个，失败 ${counts.failed} 个`
  );
}
