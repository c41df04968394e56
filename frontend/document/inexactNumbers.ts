// Numbers of a level that a double cannot hold (1e400, 123456789012345678901234567890) reach
// the store already changed: the store holds plain values, and saving writes them as they are
// now (null, 1.2345678901234568e+29). The user is told which ones when the level comes in, and
// the store remembers which file still holds them as written, so that saving over that file
// asks first. Saving elsewhere leaves that file as it is and so asks nothing.

import { findInexactNumbers, type InexactNumber } from './losslessNumbers';
import { isRecord } from './plainData';

/** The numbers of one level text that saving would change, and where that text came from. */
export interface InexactNumbers {
  /** The file that still holds them as written; null when they came from elsewhere (the online service). */
  filePath: string | null;
  count: number;
  /** The first few, in the text's order. */
  examples: InexactNumber[];
}

const LONGEST_SHOWN = 40;

/**
 * The numbers of a level text that saving would change: one record, or none when all survive.
 * `under`: only those below these top-level keys (the keys an import takes).
 */
export function inexactNumbersOf(text: string, filePath: string | null, under?: readonly string[]): InexactNumbers[] {
  const { count, examples } = findInexactNumbers(text, { under });
  return count === 0 ? [] : [{ filePath, count, examples }];
}

function shortened(text: string): string {
  return text.length > LONGEST_SHOWN ? `${text.slice(0, LONGEST_SHOWN)}…` : text;
}

/** "WaveManager.Waves[3].Interval = 1e400", one per named number. */
function namedNumbers(examples: readonly InexactNumber[]): string[] {
  return examples.map(({ path, literal }) => `${shortened(path)} = ${shortened(literal)}`);
}

/** The named numbers one to a line, and "…" when there are more. */
function numberLines(count: number, examples: readonly InexactNumber[]): string {
  return namedNumbers(examples).join('\n') + (count > examples.length ? '\n…' : '');
}

export const WARNING_TITLE = '数字无法无损保存';
export const WARNING_BUTTON = '知道了';

/** What the user is told when a level holding such numbers comes in. */
export function inexactNumbersWarning({ count, examples }: InexactNumbers): string {
  return `有 ${count} 个数字超出可保存的精度或范围，保存时将被改写:\n${numberLines(count, examples)}`;
}

/** The records of numbers that `filePath` still holds as written. */
export function heldBy(records: readonly InexactNumbers[], filePath: string): InexactNumbers[] {
  return records.filter((record) => record.filePath === filePath);
}

/** The question before saving over a file that holds such numbers; `held` is not empty. */
export function overwriteQuestion(fileName: string, held: readonly InexactNumbers[]): string {
  const count = held.reduce((sum, record) => sum + record.count, 0);
  const examples = held.flatMap((record) => record.examples).slice(0, 3);
  return (
    `文件 ${fileName} 中有 ${count} 个数字超出可保存的精度或范围:\n${numberLines(count, examples)}\n` +
    '保存将改写这些数字，原值无法恢复。是否继续保存？'
  );
}

export const OVERWRITE_TITLE = '确认覆盖文件';
export const OVERWRITE_BUTTON = '继续保存';

function isInexactNumber(value: unknown): value is InexactNumber {
  return isRecord(value) && typeof value.path === 'string' && typeof value.literal === 'string';
}

function isInexactNumbers(value: unknown): value is InexactNumbers {
  return (
    isRecord(value) &&
    (value.filePath === null || typeof value.filePath === 'string') &&
    typeof value.count === 'number' &&
    Array.isArray(value.examples) &&
    value.examples.every(isInexactNumber)
  );
}

/** The records a stored copy of the store holds (a snapshot, a recovery copy); none when it holds none or other values. */
export function readInexactNumbers(stored: unknown): InexactNumbers[] {
  return Array.isArray(stored) ? stored.filter(isInexactNumbers) : [];
}
