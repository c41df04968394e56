// The saved distribution templates: making, overwriting and renaming them in the list.
import { isRecord } from '../../../../document/plainData';
import { isCurvePoint } from '../waveAllocations';
import type { DistributionPoolEntry, DistributionTemplate, IntensityCurve, ListedTemplate } from '../distributionTypes';
import { wholeEntry } from './templateTexts';

export const NAME_LIMIT = 20;

function deepCopy<T>(value: T): T {
  return JSON.parse(JSON.stringify(value)) as T;
}

/** The creation time in milliseconds, moved on past any id already in the list. */
export function newTemplateId(templates: readonly ListedTemplate[], now = Date.now()): string {
  const taken = new Set(templates.map((template) => template.id));
  let id = now;
  while (taken.has(String(id))) id += 1;
  return String(id);
}

export function localTime(date = new Date()): string {
  return date.toLocaleString();
}

export function findByName(templates: readonly ListedTemplate[], name: string): ListedTemplate | undefined {
  return templates.find((template) => template.name === name);
}

/** Copies of the pool and the curve: what a save keeps, as they stood when it was asked for. */
export function savedContents(pool: DistributionPoolEntry[], curve: IntensityCurve): { pool: DistributionPoolEntry[]; curve: IntensityCurve } {
  return { pool: deepCopy(pool), curve: deepCopy(curve) };
}

export function createTemplate(
  templates: readonly ListedTemplate[],
  name: string,
  pool: DistributionPoolEntry[],
  curve: IntensityCurve,
): DistributionTemplate {
  return {
    id: newTemplateId(templates),
    name,
    zombiePool: deepCopy(pool),
    intensityCurve: deepCopy(curve),
    createdAt: localTime(),
  };
}

/** The whole template, all it was stored with: a listed one is read from its kept text. */
export function wholeTemplate(template: ListedTemplate): DistributionTemplate {
  return wholeEntry(template) as DistributionTemplate;
}

/** The template with a new pool and curve; its id, name and creation time stay. */
export function overwriteTemplate(template: DistributionTemplate, pool: DistributionPoolEntry[], curve: IntensityCurve): DistributionTemplate {
  return { ...template, zombiePool: deepCopy(pool), intensityCurve: deepCopy(curve), updatedAt: localTime() };
}

/** The list with `template` replaced: entries are never changed in place (see templateTexts). */
export function replaceTemplate(
  templates: readonly ListedTemplate[],
  template: ListedTemplate,
  replacement: ListedTemplate,
): ListedTemplate[] {
  return templates.map((each) => (each === template ? replacement : each));
}

export const MAX_COUNT = 1000;

/** A pool entry the tool can show and distribute: a zombie and a whole count within 1..1000. */
export function isPoolEntry(entry: unknown): entry is DistributionPoolEntry {
  if (!isRecord(entry)) return false;
  const { zombie, count } = entry;
  return typeof zombie === 'string' && zombie !== '' && Number.isInteger(count) && (count as number) >= 1 && (count as number) <= MAX_COUNT;
}


export interface TemplateContents {
  pool: DistributionPoolEntry[];
  curve: IntensityCurve;
  /** Entries and points of another shape, left out. */
  droppedEntries: number;
  droppedPoints: number;
}

/** Deep copies of the usable entries and points of a template; a part of another shape loads as empty. */
export function templateContents(template: DistributionTemplate): TemplateContents {
  const entries: unknown[] = Array.isArray(template.zombiePool) ? template.zombiePool : [];
  const points: unknown[] = Array.isArray(template.intensityCurve) ? template.intensityCurve : [];
  const pool = entries.filter(isPoolEntry);
  const curve = points.filter(isCurvePoint);
  return {
    pool: deepCopy(pool),
    curve: deepCopy(curve),
    droppedEntries: entries.length - pool.length,
    droppedPoints: points.length - curve.length,
  };
}

/** The warning after loading a template with parts of another shape, or undefined. */
export function droppedWarning({ droppedEntries, droppedPoints }: TemplateContents): string | undefined {
  const parts = [
    droppedEntries > 0 ? `${droppedEntries}个无效的僵尸条目` : '',
    droppedPoints > 0 ? `${droppedPoints}个无效的曲线控制点` : '',
  ].filter(Boolean);
  return parts.length > 0 ? `模板中有${parts.join('和')}，已忽略` : undefined;
}

/** Why a rename cannot be made, 'unchanged' when it changes nothing, or undefined when it can. */
export function renameProblem(templates: readonly ListedTemplate[], template: ListedTemplate, typed: string): string | undefined {
  const name = typed.trim();
  if (name === '') return '模板名称不能为空';
  if (name === template.name) return 'unchanged';
  if (templates.some((other) => other !== template && other.name === name)) return '模板名称已存在';
  return undefined;
}

/** "<entries>种僵尸，共<total>个" of the save dialog's preview. */
export function poolSummary(pool: DistributionPoolEntry[]): string {
  const total = pool.reduce((sum, entry) => sum + (Number(entry.count) || 0), 0);
  return `${pool.length}种僵尸，共${total}个`;
}

/** The stored list as it came; an answer that is not a list counts as none. */
export function templateList(answer: unknown): ListedTemplate[] {
  return Array.isArray(answer) ? (answer.filter(isRecord) as unknown as ListedTemplate[]) : [];
}

/** The name a template is listed by; a stored name of another shape lists as text. */
export function templateName(template: ListedTemplate): string {
  return typeof template.name === 'string' ? template.name : String(template.name ?? '');
}

/** The templates whose name holds the typed text (all of them for an empty text), in list order. */
export function templatesMatching(templates: readonly ListedTemplate[], query: string): readonly ListedTemplate[] {
  const typed = query.trim();
  return typed === '' ? templates : templates.filter((template) => templateName(template).includes(typed));
}
