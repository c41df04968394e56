// Rounds of the wave list: runs of `FlagWaveInterval` consecutive waves, counted from 1.

/** The stored round size; missing, not a number, 0 or less counts as 1. */
export function roundSize(interval: unknown): number {
  const size = typeof interval === 'number' && Number.isFinite(interval) ? Math.floor(interval) : 0;
  return size >= 1 ? size : 1;
}

/** How many rounds the waves make; the last may be shorter. */
export function roundCount(waveCount: number, interval: unknown): number {
  return Math.ceil(waveCount / roundSize(interval));
}

/** List indexes [start, end) of round k's waves; empty for a round that does not exist. */
export function roundWaveRange(round: number, waveCount: number, interval: unknown): [number, number] {
  const size = roundSize(interval);
  const start = (round - 1) * size;
  if (!Number.isInteger(round) || round < 1 || start >= waveCount) return [0, 0];
  return [start, Math.min(start + size, waveCount)];
}

/** The round (from 1) of the wave at the list index. */
export function roundOfWave(waveIndex: number, interval: unknown): number {
  return Math.floor(waveIndex / roundSize(interval)) + 1;
}
