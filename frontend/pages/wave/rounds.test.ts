// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { effectiveInterval, emptyWave, hasContent, pennantOf, roundCount, roundOf } from './rounds';
import { fillSettingsDefaults, fillWaveListDefaults } from './waveDefaults';

describe('effectiveInterval', () => {
  it.each([
    [undefined, 1],
    [null, 1],
    [0, 1],
    [-3, 1],
    [Number.NaN, 1],
    ['4', 1],
    [4, 4],
    [2.5, 2],
  ])('%j counts as %i', (stored, interval) => {
    expect(effectiveInterval(stored)).toBe(interval);
  });
});

describe('rounds and pennants', () => {
  it('7 waves of interval 3: pennants 1 and 2 on waves 3 and 6, none on wave 7', () => {
    expect(Array.from({ length: 7 }, (_, position) => pennantOf(position, 3))).toEqual([null, null, 1, null, null, 2, null]);
  });

  it.each([
    ['one round of 31', 31, 31, [[30, 1]]],
    ['interval 0 counts as 1', 3, 0, [[0, 1], [1, 2], [2, 3]]],
    ['a negative interval counts as 1', 2, -2, [[0, 1], [1, 2]]],
    ['interval 4 over 10 waves', 10, 4, [[3, 1], [7, 2]]],
  ])('%s', (_case, count, interval, flags) => {
    const pennants = Array.from({ length: count }, (_, position) => [position, pennantOf(position, interval)]);
    expect(pennants.filter(([, pennant]) => pennant !== null)).toEqual(flags);
  });

  it.each([
    [0, 4, 0],
    [10, 4, 3],
    [8, 4, 2],
    [5, 0, 5],
  ])('%i waves of interval %j make %i rounds', (count, interval, rounds) => {
    expect(roundCount(count, interval)).toBe(rounds);
  });

  it.each([
    [0, 10, 1],
    [9, 10, 1],
    [10, 10, 2],
    [6, 0, 7],
  ])('position %i with interval %j is in round %i', (position, interval, round) => {
    expect(roundOf(position, interval)).toBe(round);
  });
});

describe('hasContent', () => {
  it.each([
    ['an empty wave', emptyWave(), false],
    ['a spawn', { Spawn: [{ Zombie: 'z' }] }, true],
    ['an event', { Event: [{}] }, true],
    ['a pool entry', { Dynamic: { ZombiePool: ['z'] } }, true],
    ['a pool that is no list', { Dynamic: { ZombiePool: 'z' } }, false],
    ['a wave that is no record', 'x', false],
  ])('%s: %j', (_case, wave, content) => {
    expect(hasContent(wave)).toBe(content);
  });

  it('gives a fresh empty wave each time', () => {
    expect(emptyWave()).toEqual({ Spawn: [], Event: [], Dynamic: { Point: 200, ZombiePool: [] } });
    expect(emptyWave().Dynamic).not.toBe(emptyWave().Dynamic);
  });
});

describe('defaults', () => {
  it.each([
    ['a level without WaveManager', {}, { Wave: [], FlagWaveInterval: 1 }],
    ['null members', { WaveManager: { Wave: null, FlagWaveInterval: null } }, { Wave: [], FlagWaveInterval: 1 }],
    ['a stored 0 stays', { WaveManager: { FlagWaveInterval: 0 } }, { Wave: [], FlagWaveInterval: 0 }],
    ['a WaveManager of another shape stays', { WaveManager: [1] }, [1]],
  ])('list: %s', (_case, level, manager) => {
    fillWaveListDefaults(level as never);
    expect((level as { WaveManager: unknown }).WaveManager).toEqual(manager);
  });

  it.each([
    [
      'a level without WaveManager',
      {},
      { BeginCol: 6, SpawnColStart: 10, SpawnColEnd: 20, FlagZombie: 'ZombieFlag', MinNextWaveHealthPercentage: 0.1, MaxNextWaveHealthPercentage: 0.15, SpawnOverride: {} },
    ],
    [
      'present values and the empty FlagZombie stay',
      { WaveManager: { BeginCol: 0, FlagZombie: '', SpawnOverride: { a: 1 }, SpawnColEnd: null } },
      { BeginCol: 0, SpawnColStart: 10, SpawnColEnd: 20, FlagZombie: '', MinNextWaveHealthPercentage: 0.1, MaxNextWaveHealthPercentage: 0.15, SpawnOverride: { a: 1 } },
    ],
  ])('settings: %s', (_case, level, manager) => {
    fillSettingsDefaults(level as never);
    expect((level as { WaveManager: unknown }).WaveManager).toEqual(manager);
  });
});
