import { describe, expect, it } from 'vitest';
import type { PlainObject } from '../../../document/plainData';
import { baseNameOf, chartOrder, chartRowsAt } from './probabilityChart';

const LABELS: Record<string, string> = { A: '甲', B: '乙', '#t': '类' };
const labelOf = (name: unknown) => LABELS[name as string] ?? String(name);
const entries = (spec: string): PlainObject[] =>
  spec.split(' ').map((part) => {
    const [Name, value] = part.replaceAll('~', ' ').split(':');
    return { Name, Probability: /^-?\d+(\.\d+)?$/.test(value) ? Number(value) : value };
  });
const chartRows = (pool: PlainObject[], labels: typeof labelOf) => chartRowsAt(pool, chartOrder(pool), labels);
const shown = (spec: string) => chartRows(entries(spec), labelOf).map((row) => `${row.label}${row.inherits ? '↑' : ` ${row.percentText}`}`);

describe('chart rows in order', () => {
  it.each([
    ['a fixed entry and two shares', 'A:50 B:-1 C:-1', ['甲 50%', '乙 25%', 'C 25%']],
    ['three shares', 'A:-1 B:-1 C:-1', ['甲 33.33%', '乙 33.33%', 'C 33.33%']],
    ['fixed 100 leaves shares 0', 'C:-1 A:60 B:40', ['甲 60%', '乙 40%', 'C 0%']],
    ['a chain stands under its base', 'A:-1 B:A C:B', ['甲 100%', '乙↑', 'C↑']],
    ['bigger groups first', 'C:-1 A:30 D:-1 B:A', ['C 35%', 'D 35%', '甲 30%', '乙↑']],
    ['a cycle goes to the end in list order', 'B:C C:B A:10', ['甲 10%', '乙↑', 'C↑']],
    ['a missing target is a group of its own', 'X:Q A:-1', ['甲 100%', 'X↑']],
    ['targets are compared trimmed', 'A:20 B:-1 C:~A~', ['乙 80%', '甲 20%', 'C↑']],
    ['a repeated name still shows', 'A:-1 A:30', ['甲 70%', '甲 30%']],
    ['fixed percents floored and limited', 'A:2.7 B:150', ['乙 100%', '甲 2%']],
  ])('%s', (_name, spec, expected) => expect(shown(spec)).toEqual(expected));

  it('marks tags, fixed entries, effective overrides and the inherited label', () => {
    const rows = chartRows(
      [
        { Name: '#t', Probability: 40, Override: { Hp: 2 } },
        { Name: 'B', Probability: ' #t', Override: { Hp: 1 } },
      ],
      labelOf,
    );
    expect(rows.map(({ isTag, mode, effective, inherits, index }) => ({ isTag, mode, effective, inherits, index }))).toEqual([
      { isTag: true, mode: 'fixed', effective: true, inherits: undefined, index: 0 },
      { isTag: false, mode: 'inherit', effective: false, inherits: '继承 类', index: 1 },
    ]);
  });
});

describe('baseNameOf', () => {
  const pool = entries('A:-1 B:A C:B D:E E:D F:F G:Z');
  it.each([
    ['C', 'A'],
    ['B', 'A'],
    ['D', null],
    ['F', null],
    ['G', null],
  ])('%s has the base %s', (name, base) => expect(baseNameOf(pool, pool.find((entry) => entry.Name === name)!)).toBe(base));
});
