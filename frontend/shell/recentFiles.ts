// The recent-files list kept under `recentFiles` in the user configuration: newest first,
// non-empty paths only, each once, at most ten.
import { errorMessage } from '../common/errorMessage';
import { lastPathComponent } from '../document/paths';

export const MAX_RECENT_FILES = 10;

export function normalizeRecentFiles(list: unknown): string[] {
  if (!Array.isArray(list)) return [];
  const result: string[] = [];
  for (const entry of list) {
    if (typeof entry !== 'string' || entry === '' || result.includes(entry)) continue;
    result.push(entry);
    if (result.length === MAX_RECENT_FILES) break;
  }
  return result;
}

/** The list with `path` first and its older occurrence removed. */
export function withRecentFile(list: readonly string[], path: string): string[] {
  return normalizeRecentFiles([path, ...list.filter((entry) => entry !== path)]);
}

export function withoutRecentFile(list: readonly string[], path: string): string[] {
  return list.filter((entry) => entry !== path);
}

export function sameRecentFiles(list: readonly string[], other: readonly string[]): boolean {
  return list.length === other.length && list.every((entry, index) => entry === other[index]);
}

/** The file name shown in the drop-down: the last part of the path, or the whole path. */
export function recentFileLabel(path: unknown): string {
  if (typeof path !== 'string') return '';
  return lastPathComponent(path) || path;
}

const NOT_FOUND_MARKERS = [
  'not found',
  'no such file',
  'cannot find',
  'the system cannot find',
  'os error 2',
  'notfound',
];

/** Whether an error of the file layer says that the file does not exist. */
export function isNotFoundError(error: unknown): boolean {
  const lower = errorMessage(error).toLowerCase();
  return NOT_FOUND_MARKERS.some((marker) => lower.includes(marker));
}

/** Whether the stored value must be rewritten: compared as JSON, an absent or false-like value as null. */
export function recentFilesNeedRewrite(stored: unknown, normalized: readonly string[]): boolean {
  return JSON.stringify(stored || null) !== JSON.stringify(normalized);
}
