// How many units each wave of a round gets: the intensity curve sampled once per wave, the
// units shared out in proportion to the samples.
import { isRecord } from '../../../document/plainData';
import type { CurvePoint, IntensityCurve } from './distributionTypes';

export const INVALID_CURVE = '强度曲线配置无效';

/** A refusal of the arguments, whose message is for the user. */
export class DistributionError extends Error {}
const FRACTION_TIE = 1e-10;

/** The curve's value at position t, by straight lines between its points. */
export function interpolateCurve(t: number, curve: IntensityCurve): number {
  if (curve.length === 0) return 0.5;
  if (t <= 0) return curve[0].y;
  if (t >= 1) return curve[curve.length - 1].y;
  for (let i = 0; i + 1 < curve.length; i += 1) {
    const p = curve[i];
    const q = curve[i + 1];
    if (p.x <= t && t <= q.x) {
      // Two points at one x would divide by zero; the segment has no width, so its start holds.
      return q.x === p.x ? p.y : p.y + ((t - p.x) / (q.x - p.x)) * (q.y - p.y);
    }
  }
  return 0.5;
}

/** A copy whose every y moves randomly by up to ± factor × y, kept within 0.01..1. */
export function jitterCurve(curve: IntensityCurve, factor = 0.2): IntensityCurve {
  if (factor <= 0) return curve;
  return curve.map(({ x, y }) => ({
    x,
    y: Math.min(1, Math.max(0.01, y + (Math.random() - 0.5) * 2 * (y * factor))),
  }));
}

function isPositiveInteger(value: unknown): value is number {
  return typeof value === 'number' && Number.isInteger(value) && value > 0;
}

export function isCurvePoint(point: unknown): point is CurvePoint {
  return isRecord(point) && Number.isFinite(point.x) && Number.isFinite(point.y);
}

/** At least two points, each with numbers for `x` and `y`. */
function isUsableCurve(curve: unknown): curve is IntensityCurve {
  return Array.isArray(curve) && curve.length >= 2 && curve.every(isCurvePoint);
}

function curveText(curve: CurvePoint[]): string {
  return `[${curve.map(({ x, y }) => `(${x}, ${y})`).join(', ')}]`;
}

/** The positions of the samples: spread over 0..1, or the middle for a single wave. */
function samplePosition(wave: number, waveCount: number): number {
  return waveCount === 1 ? 0.5 : wave / (waveCount - 1);
}

/** Hands the remainder to the waves with the largest fractional shares; on a tie the later wave first. */
function handOutRemainder(shares: number[], counts: number[], remainder: number): void {
  const order = shares
    .map((share, index) => ({ index, fraction: share - Math.floor(share) }))
    .sort((a, b) => {
      const difference = b.fraction - a.fraction;
      return Math.abs(difference) < FRACTION_TIE ? b.index - a.index : difference;
    });
  for (const { index } of order.slice(0, remainder)) counts[index] += 1;
}

/**
 * How many units each of W waves gets: the curve sampled once per wave, the units shared out in
 * proportion, at least one per wave, the remainder to the largest fractions. Counts may add up to
 * more than the units; with every sample at 0 they are NaN.
 */
export function calculateWaveAllocations(
  waveCount: number,
  unitCount: number,
  curve: IntensityCurve,
  random = false,
  factor = 0.2,
): { zombieCount: number }[] {
  if (!isPositiveInteger(waveCount)) throw new DistributionError('总波次数必须是正整数');
  if (!isPositiveInteger(unitCount)) throw new DistributionError('僵尸总数量必须是正整数');
  if (!isUsableCurve(curve)) throw new DistributionError(INVALID_CURVE);
  const sampled = random ? jitterCurve(curve, factor) : curve;
  const samples = Array.from({ length: waveCount }, (_, h) => interpolateCurve(samplePosition(h, waveCount), sampled));
  const sum = samples.reduce((total, sample) => total + sample, 0);
  const shares = samples.map((sample) => (sample / sum) * unitCount);
  const counts = shares.map((share) => Math.max(1, Math.floor(share)));
  const remainder = unitCount - counts.reduce((total, count) => total + count, 0);
  if (remainder > 0) handOutRemainder(shares, counts, remainder);
  console.log(
    `calculateWaveAllocations结果: 总波次=${waveCount}, 僵尸总数=${unitCount}, 强度曲线=${curveText(curve)}, ` +
      `分配=[${counts.map((count, h) => `第${h + 1}波:${count}只`).join(', ')}]`,
  );
  return counts.map((zombieCount) => ({ zombieCount }));
}
