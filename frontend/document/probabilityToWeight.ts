// Turns a card pool in probability mode into weights that give every card exactly its
// probability, with the smallest whole weights. Shares are exact fractions of big integers.

import { deepToRaw } from './deepToRaw';
import { isRecord } from './plainData';
import { resourceService } from './ResourceService';
import type { AttributeOverride, WeightCard } from './types';

type Kind = 'fixed' | 'equal' | 'inherit';

interface WorkRecord {
  position: number;
  name: string;
  kind: Kind;
  percent: number;
  reference: string;
  isTag: boolean;
  override?: AttributeOverride;
}

interface Group {
  name: string;
  kind: Kind;
  percent: number;
  order?: number;
  members: string[];
  memberOverrides: Map<string, AttributeOverride | undefined>;
}

interface Fraction {
  numerator: bigint;
  denominator: bigint;
}

/** The whole percentage 1..100 of a number, or undefined when it gives none. */
export function clampPercent(value: unknown): number | undefined {
  if (typeof value !== 'number' || !Number.isFinite(value)) return undefined;
  const floor = Math.floor(value);
  if (floor <= 0) return undefined;
  return Math.min(floor, 100);
}

export function gcd(a: bigint, b: bigint): bigint {
  let x = a < 0n ? -a : a;
  let y = b < 0n ? -b : b;
  while (y !== 0n) [x, y] = [y, x % y];
  return x;
}

export function lcm(a: bigint, b: bigint): bigint {
  if (a === 0n || b === 0n) return 0n;
  return (a / gcd(a, b)) * b;
}

function fraction(numerator: bigint, denominator: bigint): Fraction {
  const divisor = gcd(numerator, denominator) || 1n;
  return { numerator: numerator / divisor, denominator: denominator / divisor };
}

function overrideOf(entry: Record<string, unknown>): AttributeOverride | undefined {
  const override = entry.Override;
  return isRecord(override) && Object.keys(override).length > 0 ? (override as AttributeOverride) : undefined;
}

/** The record of one usable entry, or undefined for an entry that is skipped. */
function acceptEntry(entry: unknown, position: number): WorkRecord | undefined {
  if (!isRecord(entry) || typeof entry.Name !== 'string' || entry.Name === '') return undefined;
  const name = entry.Name;
  const base = { position, name, isTag: name.startsWith('#'), override: overrideOf(entry), percent: 0, reference: '' };
  const probability = entry.Probability;
  if (typeof probability === 'number') {
    if (probability === -1) return { ...base, kind: 'equal' };
    const percent = clampPercent(probability);
    return percent === undefined ? undefined : { ...base, kind: 'fixed', percent };
  }
  if (typeof probability === 'string' && probability.trim() !== '') {
    return { ...base, kind: 'inherit', reference: probability.trim() };
  }
  return undefined;
}

/** The name whose share a record takes: its own, or the end of its inheritance chain. */
function groupNameOf(record: WorkRecord, named: Map<string, WorkRecord>): string | undefined {
  if (record.kind !== 'inherit') return record.name;
  const visited = new Set([record.name]);
  let reference = record.reference;
  for (;;) {
    if (reference === '' || visited.has(reference)) return undefined;
    visited.add(reference);
    const target = named.get(reference);
    if (!target) return undefined;
    if (target.kind !== 'inherit') return target.name;
    reference = target.reference;
  }
}

const TAGGED_LISTS = ['plant', 'zombie', 'zombieExtra', 'item'];

/** Looks up the cards of each tag once per conversion, loading the option lists on first need. */
function tagCardLookup(): (tag: string) => Promise<string[]> {
  const cache = new Map<string, string[]>();
  return async (tag) => {
    const known = cache.get(tag);
    if (known) return known;
    const options = (await resourceService.getOptions()) ?? {};
    const cards: string[] = [];
    for (const listName of TAGGED_LISTS) {
      const list = options[listName];
      if (!Array.isArray(list)) continue;
      for (const entry of list) {
        if (!isRecord(entry) || !Array.isArray(entry.tags) || !entry.tags.includes(tag)) continue;
        if (typeof entry.value === 'string' && entry.value !== '') cards.push(entry.value);
      }
    }
    cache.set(tag, cards);
    return cards;
  };
}

/** Builds the groups and their members from the accepted records. */
async function buildGroups(records: WorkRecord[]): Promise<Group[]> {
  const named = new Map<string, WorkRecord>();
  for (const record of records) if (!named.has(record.name)) named.set(record.name, record);
  const explicit = records.filter((record) => !record.isTag);
  const workOrder = [...explicit.filter((record) => named.get(record.name) === record), ...records.filter((r) => r.isTag)];
  const explicitNames = new Set(explicit.map((record) => record.name));
  const cardsOfTag = tagCardLookup();
  const groups = new Map<string, Group>();

  for (const record of workOrder) {
    const groupName = groupNameOf(record, named);
    if (groupName === undefined) continue;
    let group = groups.get(groupName);
    if (!group) {
      const owner = named.get(groupName)!;
      group = { name: groupName, kind: owner.kind, percent: owner.percent, members: [], memberOverrides: new Map() };
      groups.set(groupName, group);
    }
    const candidates = record.isTag
      ? [...new Set(await cardsOfTag(record.name.slice(1)))].filter((card) => !explicitNames.has(card))
      : [record.name];
    if (candidates.length === 0) continue;
    group.order ??= record.position;
    for (const card of candidates) {
      if (group.memberOverrides.has(card)) continue;
      group.members.push(card);
      group.memberOverrides.set(card, record.override);
    }
  }
  return [...groups.values()]
    .filter((group) => group.members.length > 0)
    .sort((a, b) => (a.order ?? 0) - (b.order ?? 0));
}

interface MemberShare {
  name: string;
  share: Fraction;
  override?: AttributeOverride;
}

/** Each member's exact share of 100, group by group in group order. */
function memberShares(groups: Group[]): MemberShare[] {
  const fixedTotal = groups.filter((g) => g.kind === 'fixed').reduce((sum, g) => sum + g.percent, 0);
  const equalCount = groups.filter((g) => g.kind === 'equal').length;
  const rest = BigInt(Math.max(0, 100 - fixedTotal));
  const shares: MemberShare[] = [];
  for (const group of groups) {
    if (group.kind === 'equal' && rest === 0n) continue;
    const groupShare = group.kind === 'fixed' ? fraction(BigInt(group.percent), 1n) : fraction(rest, BigInt(equalCount));
    const count = BigInt(group.members.length);
    for (const name of group.members) {
      const share = fraction(groupShare.numerator, groupShare.denominator * count);
      shares.push({ name, share, override: group.memberOverrides.get(name) });
    }
  }
  return shares;
}

function divideByCommonDivisor(weights: bigint[]): bigint[] {
  const divisor = weights.reduce((acc, weight) => gcd(acc, weight), 0n);
  return divisor > 1n ? weights.map((weight) => weight / divisor) : weights;
}

/**
 * Converts probability cards into weight cards. Tags ("#" names) stand for every card whose
 * option entry lists the tag. Rejects when the option lists are needed and cannot be loaded.
 */
export async function convertProbabilityToWeight(entries: unknown): Promise<WeightCard[]> {
  if (!Array.isArray(entries) || entries.length === 0) return [];
  const records = entries
    .map((entry, position) => acceptEntry(entry, position))
    .filter((record): record is WorkRecord => record !== undefined);
  const shares = memberShares(await buildGroups(records));
  if (shares.length === 0) return [];

  const common = shares.reduce((acc, { share }) => lcm(acc, share.denominator), 1n);
  const weights = divideByCommonDivisor(shares.map(({ share }) => share.numerator * (common / share.denominator)));

  const merged = new Map<string, { weight: bigint; override?: AttributeOverride }>();
  shares.forEach(({ name, override }, index) => {
    const current = merged.get(name);
    if (current) {
      current.weight += weights[index];
      current.override ??= override;
    } else {
      merged.set(name, { weight: weights[index], override });
    }
  });
  const names = [...merged.keys()];
  const finalWeights = divideByCommonDivisor(names.map((name) => merged.get(name)!.weight));

  const result: WeightCard[] = [];
  names.forEach((name, index) => {
    const weight = Number(finalWeights[index]);
    if (!Number.isFinite(weight) || weight <= 0) return;
    const card: WeightCard = { Name: name, Weight: weight };
    const override = merged.get(name)!.override;
    if (override) card.Override = deepToRaw(override);
    result.push(card);
  });
  return result;
}
