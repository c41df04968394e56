// The rows of the probability chart: what each entry shows and the order that puts every
// inheriting entry under the entry whose allotment it shares.
import type { PlainObject } from '../../document/plainData';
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

/** The name of the entry at the end of an inheritance chain, or null for a dead end or a cycle. */
export function baseNameOf(pool: readonly PlainObject[], entry: PlainObject): string | null {
  const visited = new Set<string>();
  let name = inheritTarget(entry.Probability);
  while (name !== null) {
    if (visited.has(name)) return null;
    visited.add(name);
    const named = pool.find((candidate) => candidate.Name === name);
    if (!named) return null;
    const next = inheritTarget(named.Probability);
    if (next === null) return name;
    name = next;
  }
  return null;
}

function rowOf(entry: PlainObject, index: number, share: number, labelOf: (name: unknown) => string): ChartRow {
  const mode = shareModeOf(entry.Probability);
  const percent = mode === 'equal' ? round2(share) : mode === 'fixed' ? fixedPercent(entry.Probability) : 0;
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
  pool.forEach((entry, index) => {
    if (shareModeOf(entry.Probability) === 'inherit') return;
    const group = groupNamed(entry.Name);
    group.base ??= index;
  });
  pool.forEach((entry, index) => {
    if (shareModeOf(entry.Probability) !== 'inherit') {
      if (groupNamed(entry.Name).base !== index) groupNamed(entry.Name).rows.push(index);
      return;
    }
    const base = baseNameOf(pool, entry);
    if (base === null) groups.push({ rows: [index] });
    else groupNamed(base).rows.push(index);
  });
  return [...byName.values(), ...groups];
}

/** The chart's rows in display order. */
export function chartRows(pool: readonly PlainObject[], labelOf: (name: unknown) => string): ChartRow[] {
  const share = restShare(pool);
  const rows = pool.map((entry, index) => rowOf(entry, index, share, labelOf));
  const keyed = groupsOf(pool).map((group) => ({
    group,
    percent: group.base === undefined ? 0 : rows[group.base].percent,
    basePosition: group.base ?? Infinity,
    firstPosition: Math.min(group.base ?? Infinity, ...group.rows),
  }));
  keyed.sort((a, b) => b.percent - a.percent || a.basePosition - b.basePosition || a.firstPosition - b.firstPosition);
  return keyed.flatMap(({ group }) => [...(group.base === undefined ? [] : [group.base]), ...group.rows].map((index) => rows[index]));
}
