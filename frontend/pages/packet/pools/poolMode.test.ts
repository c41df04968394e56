import { describe, expect, it, vi } from 'vitest';
import { poolModeOf, switchPoolMode, type PoolMode } from './poolMode';

describe('poolModeOf', () => {
  it.each([
    [[{ Name: 'A', Weight: 5 }], 'weight'],
    [[{ Name: 'A', Probability: 50 }], 'probability'],
    [[{ Name: 'A', Weight: 5 }, { Name: 'B', Probability: 5 }], 'weight'],
    [[], 'weight'],
    [undefined, 'weight'],
    [['A'], 'weight'],
  ])('%j is a %s pool', (pool, mode) => expect(poolModeOf(pool)).toBe(mode));
});

const probabilityPool = [
  { Name: 'A', Probability: 50 },
  { Name: 'B', Probability: -1 },
];
const weightPool = [{ Name: 'A', Weight: 5 }];
const converted = [{ Name: 'A', Weight: 2 }];

interface Case {
  name: string;
  from: PoolMode;
  to: PoolMode;
  pool: unknown[];
  answers: boolean[];
  fails?: boolean;
  asked: string[];
  result: unknown;
}

const cases: Case[] = [
  { name: 'same mode', from: 'weight', to: 'weight', pool: weightPool, answers: [], asked: [], result: { kind: 'unchanged' } },
  {
    name: 'empty weight pool to probability asks once',
    from: 'weight',
    to: 'probability',
    pool: [],
    answers: [true],
    asked: ['切换到概率模式'],
    result: { kind: 'switched', mode: 'probability', pool: [] },
  },
  {
    name: 'weight pool with cards asks twice and ends empty',
    from: 'weight',
    to: 'probability',
    pool: weightPool,
    answers: [true, true],
    asked: ['切换到概率模式', '切换随机模式'],
    result: { kind: 'switched', mode: 'probability', pool: [] },
  },
  {
    name: 'cancelling the second question keeps the cards',
    from: 'weight',
    to: 'probability',
    pool: weightPool,
    answers: [true, false],
    asked: ['切换到概率模式', '切换随机模式'],
    result: { kind: 'unchanged' },
  },
  {
    name: 'cancelling the first question',
    from: 'weight',
    to: 'probability',
    pool: [],
    answers: [false],
    asked: ['切换到概率模式'],
    result: { kind: 'unchanged' },
  },
  {
    name: 'empty probability pool to weight asks nothing',
    from: 'probability',
    to: 'weight',
    pool: [],
    answers: [],
    asked: [],
    result: { kind: 'switched', mode: 'weight', pool: [] },
  },
  {
    name: 'a probability pool converts',
    from: 'probability',
    to: 'weight',
    pool: probabilityPool,
    answers: [true],
    asked: ['切换随机模式'],
    result: { kind: 'switched', mode: 'weight', pool: converted },
  },
  {
    name: 'a failing conversion',
    from: 'probability',
    to: 'weight',
    pool: probabilityPool,
    answers: [true],
    fails: true,
    asked: ['切换随机模式'],
    result: { kind: 'failed', error: new Error('no options') },
  },
  {
    name: 'a pool of the other form is emptied',
    from: 'probability',
    to: 'weight',
    pool: weightPool,
    answers: [true],
    asked: ['切换随机模式'],
    result: { kind: 'switched', mode: 'weight', pool: [] },
  },
  {
    name: 'cancelling the conversion',
    from: 'probability',
    to: 'weight',
    pool: probabilityPool,
    answers: [false],
    asked: ['切换随机模式'],
    result: { kind: 'unchanged' },
  },
];

describe('switchPoolMode', () => {
  it.each(cases)('$name', async ({ from, to, pool, answers, fails, asked, result }) => {
    const questions: string[] = [];
    const ask = vi.fn(async (_text: string, title: string) => {
      questions.push(title);
      return answers[questions.length - 1] ?? false;
    });
    const convert = vi.fn(async () => {
      if (fails) throw new Error('no options');
      return converted;
    });
    expect(await switchPoolMode(from, to, pool, { ask, convert })).toEqual(result);
    expect(questions).toEqual(asked);
  });

  it('words the questions as the user reads them', async () => {
    const texts: string[][] = [];
    const ports = {
      ask: async (...args: string[]) => (texts.push(args), true),
      convert: async () => [],
    };
    await switchPoolMode('weight', 'probability', weightPool, ports);
    await switchPoolMode('probability', 'weight', probabilityPool, ports);
    await switchPoolMode('probability', 'weight', weightPool, ports);
    expect(texts).toEqual([
      ['注意：概率模式的配置，保存后将映射为权重模式的数据', '切换到概率模式', '确定'],
      ['切换随机模式将清空当前随机卡池数据，确定要继续吗？', '切换随机模式', '确定切换'],
      ['切换到权重模式数据将转换为权重数据，将无法再以概率模式编辑，确定要继续吗？', '切换随机模式', '确定切换'],
      ['切换随机模式将清空当前随机卡池数据，确定要继续吗？', '切换随机模式', '确定切换'],
    ]);
  });
});
