// The lines of the two spawn paste previews.
import { isRecord } from '../../../document/plainData';
import type { CardOptionGroup } from '../../../document/resourceTypes';
import { previewPointCost, zombieLabel, zombieLookup, type ZombieLookup } from './zombieLookup';

export interface FixedPreviewLine {
  label: string;
  details: string;
  hasOverride: boolean;
}

/** One pasted fixed spawn: its label, "行数：… | 数量：…" from what it has, and whether it carries an override. */
export function fixedPreviewLine(lookup: ZombieLookup, spawn: unknown): FixedPreviewLine {
  const record = isRecord(spawn) ? spawn : {};
  const parts: string[] = [];
  if (record.Line === -1) parts.push('行数：随机');
  else if (record.Line !== undefined) parts.push(`行数：${String(record.Line)}`);
  if (record.Num !== undefined) parts.push(`数量：${String(record.Num)}`);
  return { label: zombieLabel(lookup, record.Zombie), details: parts.join(' | '), hasOverride: isRecord(record.Override) };
}

export interface PoolPreviewLine {
  label: string;
  cost: number;
  count: number;
}

const isEmptyEntry = (value: unknown) => value === undefined || value === null || value === '';

/** One pasted pool entry: a zombie value, or a record of `Zombie` and `Num`. */
export function poolPreviewLine(lookup: ZombieLookup, entry: unknown): PoolPreviewLine {
  const record = isRecord(entry);
  const value = record ? entry.Zombie : entry;
  const num = record ? entry.Num : 1;
  const option = lookup.get(value);
  const label = isEmptyEntry(value) ? '未知僵尸' : typeof option?.label === 'string' ? option.label : `僵尸 ${String(value)}`;
  const count = typeof num === 'number' && Number.isFinite(num) && num !== 0 ? num : 1;
  return { label, cost: previewPointCost(lookup, value), count };
}

/** "总计：…" under the pool preview: the entries and the sum of cost × count. */
export function poolPreviewSummary(lines: readonly PoolPreviewLine[]): string {
  const points = lines.reduce((sum, line) => sum + line.cost * line.count, 0);
  return `总计：${lines.length} 种僵尸，${points} 点数`;
}

/** The preview lines of a list, labelled from the zombie groups. */
export function previewLines<T>(groups: readonly CardOptionGroup[], entries: readonly unknown[], line: (lookup: ZombieLookup, entry: unknown) => T): T[] {
  const lookup = zombieLookup(groups);
  return entries.map((entry) => line(lookup, entry));
}
