// The settings dialog's regrouping: a number of rounds times a number of waves per round, with
// three ways of placing the new empty waves when the rounds grow.
import type { WaveEntry } from '../../document/types';
import { effectiveInterval, emptyWave, roundCount } from './rounds';

export type ExpansionMode = 'append_per_flag' | 'insert_before_flag' | 'append_global';

export interface AdjustmentSettings {
  totalFlags: number;
  wavesPerFlag: number;
  mode: ExpansionMode;
  /** Every wave becomes empty. */
  reset: boolean;
}

export const EXPANSION_MODES: readonly { mode: ExpansionMode; title: string; text: string }[] = [
  { mode: 'append_per_flag', title: '每轮末尾扩容', text: '在每一轮的末尾插入新增的空波次' },
  { mode: 'insert_before_flag', title: '每轮旗帜前扩容', text: '在每一轮的最后一波（旗帜波）之前插入新增的空波次' },
  { mode: 'append_global', title: '仅末尾追加', text: '保持现有波次顺序不变，仅在总列表末尾追加新波次' },
];

const ROUND_LIMIT = 32;
const WAVES_PER_ROUND_LIMIT = 64;

/** The values the dialog opens with: the list as it stands, one round for an empty list. */
export function openingSettings(waveCount: number, interval: unknown): AdjustmentSettings {
  return {
    totalFlags: Math.max(roundCount(waveCount, interval), 1),
    wavesPerFlag: effectiveInterval(interval),
    mode: 'append_per_flag',
    reset: false,
  };
}

/** The inputs' upper bounds, widened to the stored list so that confirming it unchanged keeps every wave. */
export function adjustmentLimits(waveCount: number, interval: unknown): { rounds: number; wavesPerRound: number } {
  return {
    rounds: Math.max(ROUND_LIMIT, roundCount(waveCount, interval)),
    wavesPerRound: Math.max(WAVES_PER_ROUND_LIMIT, effectiveInterval(interval)),
  };
}

export const totalWaves = (settings: AdjustmentSettings) => settings.totalFlags * settings.wavesPerFlag;

/** "当前：" line; the interval is shown as stored. */
export function currentSummary(waveCount: number, interval: unknown): string {
  return `${waveCount} 波 (${roundCount(waveCount, interval)} 轮 × ${String(interval)} 波)`;
}

/** "调整后：" line. */
export function adjustedSummary(settings: AdjustmentSettings): string {
  return `${totalWaves(settings)} 波 (${settings.totalFlags} 轮 × ${settings.wavesPerFlag} 波)`;
}

/** The warning shown when waves would be dropped, or null. */
export function shrinkWarning(waveCount: number, settings: AdjustmentSettings): string | null {
  const total = totalWaves(settings);
  return total < waveCount ? `总波次将减少 (${waveCount} → ${total})，超出范围的波次数据将会丢失！` : null;
}

/** Rounds grow and none is lost: the dialog lets the user choose where the new waves go. */
export function offersExpansion(waveCount: number, interval: unknown, settings: AdjustmentSettings): boolean {
  return (
    !settings.reset &&
    settings.wavesPerFlag > effectiveInterval(interval) &&
    settings.totalFlags >= roundCount(waveCount, interval) &&
    totalWaves(settings) >= waveCount
  );
}

const emptyWaves = (count: number) => Array.from({ length: Math.max(count, 0) }, emptyWave);

/** One old round grown by `added` empty waves. */
function grownRound(round: WaveEntry[], added: number, mode: ExpansionMode): WaveEntry[] {
  if (mode === 'append_per_flag' || round.length === 0) return [...round, ...emptyWaves(added)];
  return [...round.slice(0, -1), ...emptyWaves(added), round[round.length - 1]];
}

/**
 * The regrouped list, of exactly `totalFlags` × `wavesPerFlag` waves. `waves` must be a plain
 * copy: its waves are placed into the result as they are.
 */
export function adjustWaves(waves: WaveEntry[], interval: unknown, settings: AdjustmentSettings): WaveEntry[] {
  const total = totalWaves(settings);
  if (settings.reset) return emptyWaves(total);
  if (total < waves.length) return waves.slice(0, total);
  const size = effectiveInterval(interval);
  let result = waves;
  if (offersExpansion(waves.length, interval, settings) && settings.mode !== 'append_global') {
    result = [];
    for (let start = 0; start < waves.length; start += size) {
      result.push(...grownRound(waves.slice(start, start + size), settings.wavesPerFlag - size, settings.mode));
    }
  }
  return [...result, ...emptyWaves(total - result.length)].slice(0, total);
}
