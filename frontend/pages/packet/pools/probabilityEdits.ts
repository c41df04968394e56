// What the chart does with an entry the dialog hands back, and with a delete: each answer is
// either a refusal with its warning or the change to make with its message.
import type { PlainObject } from '../../../document/plainData';
import { isInheritedFrom } from './probabilityShares';

export type PoolEdit =
  | { kind: 'refuse'; message: string }
  | { kind: 'remove'; index: number; message: string }
  | { kind: 'skip'; message: string }
  | { kind: 'append'; message: string }
  | { kind: 'replace'; index: number; message: string };

const DELETE_REFUSED = '该项被其他选项继承，禁止删除';
const DELETED = '卡牌已删除';

/** Deleting the entry at `index`. */
export function deleteEntry(pool: readonly PlainObject[], index: number): PoolEdit {
  if (isInheritedFrom(pool, pool[index]?.Name, index)) return { kind: 'refuse', message: DELETE_REFUSED };
  return { kind: 'remove', index, message: DELETED };
}

/** Accepting entry `x` from the dialog; `index` is the entry under edit, -1 for a new one. */
export function acceptEntry(pool: readonly PlainObject[], index: number, x: PlainObject): PoolEdit {
  const editing = index >= 0;
  const oldName = editing ? pool[index]?.Name : undefined;
  if (editing && x.Name !== oldName && isInheritedFrom(pool, oldName, index)) {
    return { kind: 'refuse', message: '该项被其他选项继承，禁止修改名称' };
  }
  if (x.Probability !== 0 && pool.some((entry, at) => at !== index && entry.Name === x.Name)) {
    return { kind: 'refuse', message: '已存在相同名称的卡牌/类目，禁止重复添加' };
  }
  if (x.Probability === 0) return editing ? deleteEntry(pool, index) : { kind: 'skip', message: '概率为 0，未添加到列表' };
  return editing ? { kind: 'replace', index, message: '卡牌配置已更新' } : { kind: 'append', message: '卡牌已添加' };
}
