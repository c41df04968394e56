import { describe, expect, it } from 'vitest';
import { rowChoices } from './rowChoices';

describe('rowChoices', () => {
  it.each([
    [5, ['不更改', '随机行', '第1行', '第2行', '第3行', '第4行', '第5行'], ['', -1, 1, 2, 3, 4, 5]],
    [0, ['不更改', '随机行'], ['', -1]],
    [NaN, ['不更改', '随机行'], ['', -1]],
  ])('%d rows', (rows, labels, values) => {
    const choices = rowChoices(rows);
    expect(choices.map((choice) => choice.label)).toEqual(labels);
    expect(choices.map((choice) => choice.value)).toEqual(values);
  });
});
