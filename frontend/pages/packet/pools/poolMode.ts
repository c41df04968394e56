// The two forms of a random card pool and the switch between them. The questions and the
// conversion come in as ports, so the sequence is testable without message boxes.
import { hasOwn, isRecord } from '../../../document/plainData';

export type PoolMode = 'weight' | 'probability';

/** Probability mode exactly when the first entry is an object holding `Probability`. */
export function poolModeOf(pool: unknown): PoolMode {
  return Array.isArray(pool) && pool.length > 0 && isRecord(pool[0]) && hasOwn(pool[0], 'Probability')
    ? 'probability'
    : 'weight';
}

export interface PoolSwitchPorts {
  /** A warning box; true when confirmed. */
  ask(text: string, title: string, confirm: string): Promise<boolean>;
  convert(pool: unknown[]): Promise<unknown[]>;
}

export type PoolSwitchResult =
  | { kind: 'unchanged' }
  | { kind: 'failed'; error: unknown }
  | { kind: 'switched'; mode: PoolMode; pool: unknown[] };

const SWITCH_TITLE = '切换随机模式';
const SWITCH_CONFIRM = '确定切换';
const CLEAR_TEXT = '切换随机模式将清空当前随机卡池数据，确定要继续吗？';
const CONVERT_TEXT = '切换到权重模式数据将转换为权重数据，将无法再以概率模式编辑，确定要继续吗？';
const UNCHANGED: PoolSwitchResult = { kind: 'unchanged' };

async function toProbability(pool: unknown[], ports: PoolSwitchPorts): Promise<PoolSwitchResult> {
  if (!(await ports.ask('注意：概率模式的配置，保存后将映射为权重模式的数据', '切换到概率模式', '确定'))) return UNCHANGED;
  if (pool.length > 0 && !(await ports.ask(CLEAR_TEXT, SWITCH_TITLE, SWITCH_CONFIRM))) return UNCHANGED;
  return { kind: 'switched', mode: 'probability', pool: [] };
}

async function toWeight(pool: unknown[], ports: PoolSwitchPorts): Promise<PoolSwitchResult> {
  if (pool.length === 0) return { kind: 'switched', mode: 'weight', pool };
  const convertible = poolModeOf(pool) === 'probability';
  if (!(await ports.ask(convertible ? CONVERT_TEXT : CLEAR_TEXT, SWITCH_TITLE, SWITCH_CONFIRM))) return UNCHANGED;
  if (!convertible) return { kind: 'switched', mode: 'weight', pool: [] };
  try {
    return { kind: 'switched', mode: 'weight', pool: await ports.convert(pool) };
  } catch (error) {
    return { kind: 'failed', error };
  }
}

/** The outcome of picking `wanted` while `committed` is in force; the caller stores it. */
export function switchPoolMode(committed: PoolMode, wanted: PoolMode, pool: unknown[], ports: PoolSwitchPorts): Promise<PoolSwitchResult> {
  if (wanted === committed) return Promise.resolve(UNCHANGED);
  return wanted === 'probability' ? toProbability(pool, ports) : toWeight(pool, ports);
}
