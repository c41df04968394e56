// The round model of the wave list: `FlagWaveInterval` waves make a round, and the last wave of
// every full round is its flag wave. Positions count from 0, rounds from 1.
import { isRecord } from '../../document/plainData';
import type { WaveEntry } from '../../document/types';

/**
 * The interval the editor computes with: a stored value that is missing, not a number or below 1
 * counts as 1 (a 0 would divide by zero, a negative one would put every wave in round 1).
 */
export function effectiveInterval(stored: unknown): number {
  return typeof stored === 'number' && Number.isFinite(stored) && stored >= 1 ? Math.floor(stored) : 1;
}

/** The round, from 1, of the wave at `position`. */
export function roundOf(position: number, interval: unknown): number {
  return Math.floor(position / effectiveInterval(interval)) + 1;
}

/** A flag wave ends a full round. */
export function isFlagWave(position: number, interval: unknown): boolean {
  return (position + 1) % effectiveInterval(interval) === 0;
}

export function roundCount(waveCount: number, interval: unknown): number {
  return Math.ceil(waveCount / effectiveInterval(interval));
}

/** The pennant of a wave: its round number on a flag wave, null on any other. */
export function pennantOf(position: number, interval: unknown): number | null {
  return isFlagWave(position, interval) ? roundOf(position, interval) : null;
}

/** The random pool's point budget where a wave has none. */
export const DEFAULT_POINT = 200;

/** A wave as every add, reset and regrouping creates it; a fresh object each time. */
export function emptyWave(): WaveEntry {
  return { Spawn: [], Event: [], Dynamic: { Point: DEFAULT_POINT, ZombiePool: [] } };
}

const isFilledList = (value: unknown) => Array.isArray(value) && value.length > 0;

/** A wave has content when it holds a fixed spawn, an event or a pool entry. */
export function hasContent(wave: unknown): boolean {
  if (!isRecord(wave)) return false;
  const dynamic = wave.Dynamic;
  return isFilledList(wave.Spawn) || isFilledList(wave.Event) || (isRecord(dynamic) && isFilledList(dynamic.ZombiePool));
}
