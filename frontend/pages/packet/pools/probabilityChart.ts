// The rows of the probability chart: what each entry shows and the order that puts every
// inheriting entry under the entry whose allotment it shares.
import type { PlainObject } from '../../../document/plainData';
import { isEffectiveOverride } from './effectiveOverride';
import { fixedPercent, inheritTarget, restShare, shareModeOf, type ShareMode } from './probabilityShares';

export interface ChartRow {
  /** Position in the pool. */
  index: number;
  label: string;
  isTag: boolean;
  mode: ShareMode;
  percent: number;
  percentText: string;
  /** For an inheriting row: the tooltip of its marker. */
  inherits?: string;
  effective: boolean;
}

const round2 = (value: number) => Math.round(value * 100) / 100;

type BaseResolver = (entry: PlainObject) => string | null;

/**
 * Resolves inheritance chains to their base names. Where a chain from a name ends depends only
 * on that name (the first entry holding it), so each name is followed once: a pool of long
 * chains costs its length, not its square.
 */
function baseResolver(pool: readonly PlainObject[]): BaseResolver {
  const firstNamed = new Map<unknown, PlainObject>();
  for (const entry of pool) if (!firstNamed.has(entry.Name)) firstNamed.set(entry.Name, entry);
  const baseFrom = new Map<string, string | null>();
  return (entry) => {
    let name = inheritTarget(entry.Probability);
    if (name !== null && baseFrom.has(name)) return baseFrom.get(name) ?? null;
    const path = new Set<string>();
    let base: string | null = null;
    while (name !== null) {
      if (baseFrom.has(name)) {
        base = baseFrom.get(name) ?? null;
        break;
      }
      if (path.has(name)) break;
      path.add(name);
      const named = firstNamed.get(name);
      if (!named) break;
      const next = inheritTarget(named.Probability);
      if (next === null) {
        base = name;
        break;
      }
      name = next;
    }
    for (const step of path) baseFrom.set(step, base);
    return base;
  };
}

/** The name of the entry at the end of an inheritance chain, or null for a dead end or a cycle. */
export function baseNameOf(pool: readonly PlainObject[], entry: PlainObject): string | null {
  return baseResolver(pool)(entry);
}

function percentOf(entry: PlainObject, share: number): number {
  const mode = shareModeOf(entry.Probability);
  return mode === 'equal' ? round2(share) : mode === 'fixed' ? fixedPercent(entry.Probability) : 0;
}

function rowOf(entry: PlainObject, index: number, share: number, labelOf: (name: unknown) => string): ChartRow {
  const mode = shareModeOf(entry.Probability);
  const percent = percentOf(entry, share);
  const row: ChartRow = {
    index,
    label: labelOf(entry.Name),
    isTag: typeof entry.Name === 'string' && entry.Name.startsWith('#'),
    mode,
    percent,
    percentText: `${percent}%`,
    effective: isEffectiveOverride(entry.Override),
  };
  if (mode === 'inherit') row.inherits = `继承 ${labelOf(inheritTarget(entry.Probability))}`;
  return row;
}

interface Group {
  rows: number[];
  base?: number;
}

function groupsOf(pool: readonly PlainObject[]): Group[] {
  const byName = new Map<unknown, Group>();
  const groups: Group[] = [];
  const groupNamed = (name: unknown) => {
    let group = byName.get(name);
    if (!group) byName.set(name, (group = { rows: [] }));
    return group;
  };
  const baseOf = baseResolver(pool);
  pool.forEach((entry, index) => {
    if (shareModeOf(entry.Probability) === 'inherit') return;
    const group = groupNamed(entry.Name);
    group.base ??= index;
  });
  pool.forEach((entry, index) => {
    if (shareModeOf(entry.Probability) !== 'inherit') {
      const group = groupNamed(entry.Name);
      if (group.base !== index) group.rows.push(index);
      return;
    }
    const base = baseOf(entry);
    if (base === null) groups.push({ rows: [index] });
    else groupNamed(base).rows.push(index);
  });
  return [...byName.values(), ...groups];
}

/** The pool positions in display order. */
export function chartOrder(pool: readonly PlainObject[]): number[] {
  const share = restShare(pool);
  const keyed = groupsOf(pool).map((group) => ({
    group,
    percent: group.base === undefined ? 0 : percentOf(pool[group.base], share),
    basePosition: group.base ?? Infinity,
    // The rows are in list order; a spread of a long group would overflow the stack.
    firstPosition: Math.min(group.base ?? Infinity, group.rows[0] ?? Infinity),
  }));
  keyed.sort((a, b) => b.percent - a.percent || a.basePosition - b.basePosition || a.firstPosition - b.firstPosition);
  return keyed.flatMap(({ group }) => (group.base === undefined ? group.rows : [group.base, ...group.rows]));
}

/** The rows of the given pool positions: a chart draws only those on screen. */
export function chartRowsAt(pool: readonly PlainObject[], positions: readonly number[], labelOf: (name: unknown) => string): ChartRow[] {
  const share = restShare(pool);
  return positions.map((index) => rowOf(pool[index], index, share, labelOf));
}
