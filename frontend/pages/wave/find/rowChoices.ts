// The row choices of the batch form.
import type { Choice } from './spawnSearch';

/** "不更改", "随机行", then one choice per row of the lawn. */
export function rowChoices(rows: number): Choice<number | ''>[] {
  const count = Number.isFinite(rows) && rows > 0 ? Math.floor(rows) : 0;
  return [
    { label: '不更改', value: '' },
    { label: '随机行', value: -1 },
    ...Array.from({ length: count }, (_, i) => ({ label: `第${i + 1}行`, value: i + 1 })),
  ];
}
