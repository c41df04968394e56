// The fields of "基础设置".
import { isMissing } from '../../document/storedValues';
export const TIMING_FIELDS = [
  { key: 'BeginCol', label: '起始等待时间' },
  { key: 'SpawnColStart', label: '标准刷新时间' },
  { key: 'SpawnColEnd', label: '最迟刷新时间' },
] as const;

export const HEALTH_FIELDS = [
  {
    key: 'MinNextWaveHealthPercentage',
    label: '提前刷新条件(整体血量)',
    help: '若在标准刷新时间到达之前，当前波僵尸的整体生命值降到此百分比以下，立即刷新下一波',
    shown: 10,
  },
  {
    key: 'MaxNextWaveHealthPercentage',
    label: '延迟刷新条件(整体血量)',
    help: '若在标准刷新时间到达之后，若当前波僵尸的整体生命值降到此百分比以下时，立即刷新下一波',
    shown: 15,
  },
] as const;

/** A stored fraction as the whole percentage shown; `missing` while there is none. */
export function percentOf(stored: unknown, missing: number): unknown {
  if (isMissing(stored)) return missing;
  return typeof stored === 'number' ? Math.round(stored * 100) : stored;
}
