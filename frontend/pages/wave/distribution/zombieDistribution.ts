// Fills one round of the wave list with fixed spawns from a pool: the intensity curve decides how
// many zombies each wave gets, the pool is handed out weakest first while keeping neighbours of the
// same type apart, and every unit becomes a fixed spawn on a random row.
import { isRecord, type PlainObject } from '../../../document/plainData';
import type { CardOptionGroup } from '../../../document/resourceTypes';
import { roundCount } from '../rounds';
import { roundWaveRange } from '../roundWaves';
import { editableList, ensureList } from '../../../document/storedValues';
import { zombieLookup } from '../spawns/zombieLookup';
import type { DistributionPoolEntry, IntensityCurve } from './distributionTypes';
import { randomIndex, shuffleInPlace } from './random';
import { calculateWaveAllocations } from './waveAllocations';

export { calculateWaveAllocations, DistributionError, interpolateCurve, INVALID_CURVE, jitterCurve } from './waveAllocations';
export const EMPTY_POOL = '散布池为空，请先添加僵尸';
export const INVALID_ROUND = '轮数无效';
export const EMPTY_ROUND = '无效的波次范围';
const DEFAULT_COST = 100;
/** Waves named one by one in the refusal; more are counted. */
const NAMED_WAVES = 5;

export interface DistributionUnit {
  type: string;
  strength: number;
  override?: PlainObject;
  removed: boolean;
}

export interface WaveAllocation {
  zombies: DistributionUnit[];
  totalStrength: number;
  targetCount: number;
  currentCount: number;
}

export interface DistributionOptions<W = unknown> {
  zombiePool: DistributionPoolEntry[];
  waveData: W[];
  targetFlag: number;
  flagWaveInterval: unknown;
  zombieOptions: CardOptionGroup[];
  intensityCurve: IntensityCurve;
  objectOverrideMerge: (target: PlainObject, override: PlainObject, key: string) => void;
  random?: boolean;
  randomFactor?: number;
}

export type DistributionResult<W = unknown> =
  | { success: false; error: string }
  | {
      success: true;
      updatedWaves: W[];
      totalDistributed: number;
      targetFlag: number;
      resultMessage: string;
      waveAllocations: WaveAllocation[];
    };

/** The units of a pool entry: its count when it is a positive number, else none. */
export function unitCountOf(entry: DistributionPoolEntry): number {
  const count = Number(entry.count);
  return Number.isFinite(count) && count > 0 ? Math.floor(count) : 0;
}

export function poolTotal(pool: DistributionPoolEntry[]): number {
  return pool.reduce((total, entry) => total + unitCountOf(entry), 0);
}

/** Point cost by zombie value: the first card entry's `wavePointCost`, else `WavePointCost`, else 100. */
function pointCosts(groups: CardOptionGroup[]): (zombie: string) => number {
  const lookup = zombieLookup(groups);
  return (zombie) => {
    const entry = lookup.get(zombie);
    return Number(entry?.wavePointCost) || Number(entry?.WavePointCost) || DEFAULT_COST;
  };
}

function unitsOf(pool: DistributionPoolEntry[], groups: CardOptionGroup[], random: boolean): DistributionUnit[] {
  const costOf = pointCosts(groups);
  const units: DistributionUnit[] = [];
  for (const entry of pool) {
    const override = isRecord(entry.override) && Object.keys(entry.override).length > 0 ? entry.override : undefined;
    for (let i = 0; i < unitCountOf(entry); i += 1) {
      units.push({ type: entry.zombie, strength: costOf(entry.zombie), ...(override ? { override } : {}), removed: false });
    }
  }
  // Equal strengths keep pool order, or a random one: a shuffle first, then a stable sort.
  if (random) shuffleInPlace(units);
  return units.sort((a, b) => a.strength - b.strength);
}

function take(unit: DistributionUnit, wave: WaveAllocation): void {
  unit.removed = true;
  wave.zombies.push(unit);
  wave.totalStrength += unit.strength;
  wave.currentCount += 1;
}

/**
 * The next unit for the wave, or none when every unit is taken. A unit of the type taken last is
 * passed over until `skipLimit` such passes; then it is taken anyway. A scan that finds nothing
 * starts again from the first unit left.
 */
function fillWave(units: DistributionUnit[], wave: WaveAllocation, skipLimit: number): void {
  let skips = 0;
  let position = 0;
  while (wave.currentCount < wave.targetCount) {
    let taken = false;
    for (; position < units.length && !taken; position += 1) {
      const unit = units[position];
      if (unit.removed) continue;
      const last = wave.zombies[wave.zombies.length - 1];
      if (last && last.type === unit.type) {
        if (skips < skipLimit) {
          skips += 1;
          continue;
        }
        skips = 0;
      }
      take(unit, wave);
      taken = true;
    }
    if (taken) continue;
    const first = units.find((unit) => !unit.removed);
    if (!first) return;
    skips = 0;
    position = 0;
    take(first, wave);
  }
}

/** A wave takes fixed spawns when it is a record whose `Spawn` is a list or missing. */
function takesSpawns(wave: unknown): boolean {
  return isRecord(wave) && editableList(wave.Spawn);
}

/**
 * The refusal for a round with waves of another shape. Placing units only in the other waves
 * would share the pool by another curve than the one asked for, so nothing is placed.
 */
function unwritableWaves(waveData: unknown[], [start, end]: [number, number]): string | undefined {
  const numbers: number[] = [];
  for (let index = start; index < end; index += 1) if (!takesSpawns(waveData[index])) numbers.push(index + 1);
  if (numbers.length === 0) return undefined;
  const named = numbers.slice(0, NAMED_WAVES).map((number) => `第${number}波`).join('、');
  const more = numbers.length > NAMED_WAVES ? `等${numbers.length}个波次` : '';
  return `${named}${more}的出怪配置不是可编辑的格式，无法写入固定出怪；未做任何修改`;
}

function checkOptions(options: DistributionOptions<unknown>): string | [number, number] {
  const { zombiePool, waveData, targetFlag, flagWaveInterval } = options;
  if (!Array.isArray(zombiePool) || zombiePool.length === 0) return EMPTY_POOL;
  const waveCount = Array.isArray(waveData) ? waveData.length : 0;
  if (!(targetFlag >= 1 && targetFlag <= roundCount(waveCount, flagWaveInterval))) return INVALID_ROUND;
  const [start, end] = roundWaveRange(targetFlag, waveCount, flagWaveInterval);
  if (end <= start) return EMPTY_ROUND;
  const total = poolTotal(zombiePool);
  if (total < end - start) return `僵尸池内的僵尸数量(${total})少于每轮的波次数量(${end - start})，请增加僵尸数量`;
  return unwritableWaves(waveData, [start, end]) ?? [start, end];
}

/** Appends the wave's units as fixed spawns; answers how many were appended. */
function writeSpawns(wave: unknown, units: DistributionUnit[], merge: DistributionOptions['objectOverrideMerge']): number {
  const list = isRecord(wave) ? ensureList<PlainObject>(wave, 'Spawn') : null;
  if (!list) return 0;
  for (const unit of units) {
    const spawn: PlainObject = { Zombie: unit.type, Line: -1, Num: 1 };
    if (unit.override) merge(spawn, unit.override, 'Override');
    list.push(spawn);
  }
  return units.length;
}

function averageStrength(wave: WaveAllocation): number {
  return wave.currentCount === 0 ? 0 : Math.round(wave.totalStrength / wave.currentCount);
}

/** Distributes the pool over one round; on a refused check nothing has changed. */
export function executeZombieDistribution<W>(options: DistributionOptions<W>): DistributionResult<W> {
  const checked = checkOptions(options);
  if (typeof checked === 'string') return { success: false, error: checked };
  const [start, end] = checked;
  const waveCount = end - start;
  const random = options.random ?? false;
  const units = unitsOf(options.zombiePool, options.zombieOptions, random);
  const targets = calculateWaveAllocations(waveCount, units.length, options.intensityCurve, random, options.randomFactor ?? 0.2);
  const allocations: WaveAllocation[] = targets.map(({ zombieCount }) => ({
    zombies: [],
    totalStrength: 0,
    targetCount: zombieCount,
    currentCount: 0,
  }));
  for (const wave of allocations) fillWave(units, wave, waveCount - 1);
  for (const unit of units) if (!unit.removed) take(unit, allocations[randomIndex(waveCount)]);
  if (random) for (const wave of allocations) shuffleInPlace(wave.zombies);

  const updatedWaves = [...options.waveData];
  let totalDistributed = 0;
  allocations.forEach((wave, i) => {
    totalDistributed += writeSpawns(updatedWaves[start + i], wave.zombies, options.objectOverrideMerge);
  });
  const resultMessage = allocations
    .map((wave, i) => `第${start + i + 1}波: ${wave.currentCount}个僵尸(平均强度${averageStrength(wave)})`)
    .join('\n');
  console.log(
    `executeZombieDistribution结果: 执行状态=成功, 总分配=${totalDistributed}只, 目标轮数=${options.targetFlag}, ` +
      `波次分配=[${allocations.map((wave, i) => `第${start + i + 1}波:目标${wave.targetCount}只/实际${wave.currentCount}只`).join(', ')}]`,
  );
  return { success: true, updatedWaves, totalDistributed, targetFlag: options.targetFlag, resultMessage, waveAllocations: allocations };
}
