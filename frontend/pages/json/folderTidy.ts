// The folder tidy: every level file directly in one folder goes through the load and then the
// save conversions and is written back in file form, so old or hand-made level files take the
// editor's current form and key order. It works on the files alone, never on the open document.
//
// Each file is handled on its own: one that cannot be read, converted or written, or whose
// numbers would not survive the rewrite, is counted as failed, named with its reason and left as
// it was (the host writes through a temporary file renamed over the old one), and the tidy goes
// on with the next. A file is written back only while it still holds what the tidy read: one
// saved meanwhile (the open level saved by the user while the tidy converts it) keeps that save
// and counts as failed.

import { scriptRunner } from '../../document/documentHooks';
import { readDir, readTextFile, sha256OfText, writeTextFile, type DirEntry } from '../../host/fs';
import { join } from '../../host/path';
import type { PlainObject } from '../../document/plainData';
import { errorMessage } from '../../common/errorMessage';
import { isLevelDocument } from './isLevelDocument';
import { lossyNumber } from '../../document/losslessNumbers';

/** A file the tidy left as it was because of a failure, and why. */
export interface TidyFailure {
  name: string;
  reason: string;
}

export interface TidyCounts {
  jsonFiles: number;
  levels: number;
  written: number;
  skipped: number;
  failed: number;
  failures: TidyFailure[];
}

const BYTE_ORDER_MARK = '\uFEFF';

/** An entry directly in the folder whose name ends in ".json" in any letter case. */
function hasJsonName(entry: DirEntry): boolean {
  return (entry.isFile || entry.isSymlink) && entry.name.toLowerCase().endsWith('.json');
}

/** A JSON text whose numbers a rewrite would change: the tidy must leave its file alone. */
class LossyNumberError extends Error {
  constructor(literal: string) {
    super(`数字 ${literal.length > 40 ? `${literal.slice(0, 40)}…` : literal} 无法无损写回`);
  }
}

/** The level in the text, or undefined when the text is not JSON or not a level. */
function levelOf(text: string): PlainObject | undefined {
  const body = text.startsWith(BYTE_ORDER_MARK) ? text.slice(BYTE_ORDER_MARK.length) : text;
  let parsed: unknown;
  try {
    parsed = JSON.parse(body);
  } catch {
    return undefined;
  }
  if (!isLevelDocument(parsed)) return undefined;
  const lossy = lossyNumber(body);
  if (lossy !== null) throw new LossyNumberError(lossy);
  return parsed;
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

async function tidyFile(name: string, path: string, counts: TidyCounts): Promise<void> {
  try {
    const text = await readTextFile(path);
    const level = levelOf(text);
    if (!level) {
      counts.skipped++;
      return;
    }
    counts.levels++;
    const readSha256 = await sha256OfText(text);
    await writeTextFile(path, JSON.stringify(await tidied(level)), { readSha256 });
    counts.written++;
  } catch (error) {
    if (error instanceof LossyNumberError) counts.levels++;
    counts.failed++;
    counts.failures.push({ name, reason: errorMessage(error) || String(error) });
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
  const counts: TidyCounts = { jsonFiles: 0, levels: 0, written: 0, skipped: 0, failed: 0, failures: [] };
  for (const entry of entries.filter(hasJsonName)) {
    counts.jsonFiles++;
    // A symbolic link is never followed, whatever it points at: that could rewrite a file outside the folder.
    if (entry.isSymlink) counts.skipped++;
    else await tidyFile(entry.name, pathOf(entry.name), counts);
  }
  return counts;
}

export function tidySummary(counts: TidyCounts): string {
  const summary =
    `批量字段排序整理完成：JSON ${counts.jsonFiles} 个，关卡 ${counts.levels} 个，` +
    `写入 ${counts.written} 个，跳过 ${counts.skipped} 个，失败 ${counts.failed} 个`;
  if (counts.failures.length === 0) return summary;
  return `${summary}。失败的文件：${counts.failures.map(({ name, reason }) => `${name}（${reason}）`).join('；')}`;
}
