// The probability card dialog's form: what it loads from an entry, what it remembers while
// the user switches kind and mode, when it may save, and the entry it saves.
import { deepToRaw } from '../../../document/deepToRaw';
import { isRecord, type PlainObject } from '../../../document/plainData';
import type { ProbabilityCard } from '../../../document/types';
import { objectOverrideMerge } from '../../../editors/overrideMerge';
import type { ShareMode } from './probabilityShares';

export type CardKind = 'card' | 'tag';

export interface ProbabilityForm {
  Name: string;
  Probability: number | string;
  kind: CardKind;
  mode: ShareMode;
  lastName: Record<CardKind, string>;
  lastFixed: number;
  lastTarget: string;
  Override: PlainObject;
}

/** The allowed maximum: floored and limited to 0..100, 100 for anything that is no number. */
export function clampMaximum(max: unknown): number {
  if (typeof max !== 'number' || Number.isNaN(max)) return 100;
  return Math.min(100, Math.max(0, Math.floor(max)));
}

const clampTo = (value: number, max: number) => (Number.isFinite(value) ? Math.min(max, Math.max(0, Math.floor(value))) : 0);
const isFixedValue = (value: unknown, max: number) => Number.isInteger(value) && (value as number) >= 0 && (value as number) <= max;

/** The names an entry may inherit from: every other name of the pool, once, in pool order. */
export function inheritableNames(pool: readonly unknown[], name: string): string[] {
  const names = pool.flatMap((entry) => (isRecord(entry) && typeof entry.Name === 'string' && entry.Name !== '' ? [entry.Name] : []));
  return [...new Set(names)].filter((candidate) => candidate !== name);
}

export function emptyProbabilityForm(): ProbabilityForm {
  return { Name: '', Probability: -1, kind: 'card', mode: 'equal', lastName: { card: '', tag: '' }, lastFixed: 1, lastTarget: '', Override: {} };
}

/** A stored probability as the dialog takes it: a text trimmed, a blank text or a non-number -1. */
function loadedProbability(value: unknown): number | string {
  if (typeof value === 'string') return value.trim() === '' ? -1 : value.trim();
  return typeof value === 'number' ? value : -1;
}

/** The form for an entry; a missing or empty entry resets everything. */
export function probabilityFormOf(packetData: unknown, max: number): ProbabilityForm {
  const form = emptyProbabilityForm();
  if (!isRecord(packetData) || Object.keys(packetData).length === 0) return form;
  form.Name = typeof packetData.Name === 'string' ? packetData.Name : '';
  form.kind = form.Name.startsWith('#') ? 'tag' : 'card';
  form.lastName[form.kind] = form.Name;
  const probability = loadedProbability(packetData.Probability);
  if (typeof probability === 'string') {
    Object.assign(form, { mode: 'inherit', Probability: probability, lastTarget: probability });
  } else if (probability !== -1) {
    const fixed = clampTo(probability, max);
    Object.assign(form, { mode: 'fixed', Probability: fixed, lastFixed: fixed });
  }
  form.Override = isRecord(packetData.Override) ? deepToRaw(packetData.Override) : {};
  return form;
}

export function isValidProbabilityForm(form: ProbabilityForm, max: number, inheritable: readonly string[]): boolean {
  if (form.Name === '') return false;
  if (form.mode === 'equal') return form.Probability === -1;
  if (form.mode === 'fixed') return isFixedValue(form.Probability, max);
  const target = form.Probability;
  return typeof target === 'string' && target !== '' && target !== form.Name && inheritable.includes(target);
}

/** Keeps the value in force for the mode being left, so a later return brings it back. */
function rememberCurrent(form: ProbabilityForm): void {
  if (form.mode === 'fixed' && typeof form.Probability === 'number') form.lastFixed = form.Probability;
  if (form.mode === 'inherit' && typeof form.Probability === 'string') form.lastTarget = form.Probability;
}

export function chooseShareMode(form: ProbabilityForm, mode: ShareMode, max: number, inheritable: readonly string[]): void {
  rememberCurrent(form);
  form.mode = mode;
  if (mode === 'equal') {
    form.Probability = -1;
  } else if (mode === 'inherit') {
    form.Probability = inheritable.includes(form.lastTarget) ? form.lastTarget : (inheritable[0] ?? '');
    form.lastTarget = form.Probability;
  } else {
    if (!isFixedValue(form.lastFixed, max)) form.lastFixed = Math.min(1, max);
    form.Probability = form.lastFixed;
  }
}

export function chooseKind(form: ProbabilityForm, kind: CardKind): void {
  if (form.Name !== '') form.lastName[form.kind] = form.Name;
  form.kind = kind;
  form.Name = form.lastName[kind];
}

/** A lower maximum pulls a fixed value down with it. */
export function fitMaximum(form: ProbabilityForm, max: number): void {
  if (form.mode !== 'fixed') return;
  form.Probability = clampTo(Number(form.Probability), max);
  form.lastFixed = clampTo(form.lastFixed, max);
}

/** An inheriting entry always points at a name it may inherit from, when there is one. */
export function fitTarget(form: ProbabilityForm, inheritable: readonly string[]): void {
  if (form.mode !== 'inherit') return;
  const target = form.Probability;
  if (typeof target === 'string' && target !== '' && target !== form.Name && inheritable.includes(target)) return;
  form.Probability = inheritable[0] ?? '';
}

export function probabilityCardOf(form: ProbabilityForm): ProbabilityCard {
  const card: PlainObject = { Name: form.Name, Probability: form.Probability };
  objectOverrideMerge(card, form.Override);
  return card as ProbabilityCard;
}
