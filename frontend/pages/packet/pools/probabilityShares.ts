// The arithmetic of a probability pool as the chart and the dialog see it: fixed percents,
// the rest that equal shares split, and how far a fixed percent may go.
import type { PlainObject } from '../../../document/plainData';

export type ShareMode = 'fixed' | 'equal' | 'inherit';

export function shareModeOf(probability: unknown): ShareMode {
  if (typeof probability === 'string') return 'inherit';
  return probability === -1 ? 'equal' : 'fixed';
}

/** A fixed percent as it counts: floored and limited to 0..100, a non-number counting 0. */
export function fixedPercent(probability: unknown): number {
  if (typeof probability !== 'number' || !Number.isFinite(probability)) return 0;
  return Math.min(100, Math.max(0, Math.floor(probability)));
}

function ownFixedPercent(entry: PlainObject | undefined): number {
  return entry && shareModeOf(entry.Probability) === 'fixed' ? fixedPercent(entry.Probability) : 0;
}

export function fixedSum(pool: readonly PlainObject[]): number {
  return pool.reduce((sum, entry) => sum + ownFixedPercent(entry), 0);
}

/** What each equal share gets of what the fixed percents leave. */
export function restShare(pool: readonly PlainObject[]): number {
  const equal = pool.filter((entry) => entry.Probability === -1).length;
  return equal === 0 ? 0 : Math.max(0, 100 - fixedSum(pool)) / equal;
}

/** The highest fixed percent the dialog allows: for a new entry (index -1) or the entry under edit. */
export function allowedMaximum(pool: readonly PlainObject[], index: number): number {
  return Math.max(0, 100 - (fixedSum(pool) - ownFixedPercent(pool[index])));
}

/** The name an inheriting entry points at, trimmed; everywhere targets are compared this way. */
export function inheritTarget(probability: unknown): string | null {
  return typeof probability === 'string' ? probability.trim() : null;
}

/** Whether an entry other than `except` inherits from `name`. */
export function isInheritedFrom(pool: readonly PlainObject[], name: unknown, except = -1): boolean {
  return pool.some((entry, index) => index !== except && inheritTarget(entry.Probability) === name);
}
