// The waves of one round, by list index.
import { effectiveInterval } from './rounds';

/** List indexes [start, end) of round k's waves; empty for a round that does not exist. */
export function roundWaveRange(round: number, waveCount: number, interval: unknown): [number, number] {
  const size = effectiveInterval(interval);
  const start = (round - 1) * size;
  if (!Number.isInteger(round) || round < 1 || start >= waveCount) return [0, 0];
  return [start, Math.min(start + size, waveCount)];
}
