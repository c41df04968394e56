import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { clampPercent, convertProbabilityToWeight, gcd, lcm } from './probabilityToWeight';
import { useTestResources } from '../testing/fixtureResources';

type Entry = [name: string, probability: number | string, override?: Record<string, unknown>];
const pool = (...entries: Entry[]) =>
  entries.map(([Name, Probability, Override]) => (Override ? { Name, Probability, Override } : { Name, Probability }));
const weights = async (...entries: Entry[]) =>
  (await convertProbabilityToWeight(pool(...entries))).map((card) => [card.Name, card.Weight]);

beforeEach(() => useTestResources());
afterEach(() => {
  delete window.hostBridge;
  vi.restoreAllMocks();
});

describe('convertProbabilityToWeight', () => {
  // Tag t: Peashooter, Wallnut, Basic; t1: Sunflower, Basic; t2: Basic, Giant.
  it.each<[string, Entry[], [string, number][]]>([
    ['fixed and equal', [['A', 50], ['B', -1], ['C', -1]], [['A', 2], ['B', 1], ['C', 1]]],
    ['inherit shares the group', [['A', 30], ['B', 'A'], ['C', -1]], [['A', 3], ['B', 3], ['C', 14]]],
    [
      'tag first by position, explicit card kept out',
      [['#t', 40], ['Wallnut', -1], ['X', -1]],
      [['Peashooter', 2], ['Basic', 2], ['Wallnut', 3], ['X', 3]],
    ],
    ['nothing left for equal', [['A', 80], ['B', 80], ['C', -1]], [['A', 1], ['B', 1]]],
    ['odd rest', [['A', 1], ['B', -1], ['C', -1], ['D', -1]], [['A', 1], ['B', 33], ['C', 33], ['D', 33]]],
    ['thirds', [['A', 50], ['B', 'A'], ['C', 'A'], ['D', -1]], [['A', 1], ['B', 1], ['C', 1], ['D', 3]]],
    ['cycle', [['A', 'B'], ['B', 'A']], []],
    ['two tags sharing a card', [['#t1', 60], ['#t2', 40]], [['Sunflower', 3], ['Basic', 5], ['Giant', 2]]],
    ['long chain', [['A', 20], ['B', 'A'], ['C', 'B'], ['D', 'C']], [['A', 1], ['B', 1], ['C', 1], ['D', 1]]],
    ['chain into a cycle', [['A', 10], ['B', 'C'], ['C', 'D'], ['D', 'B']], [['A', 1]]],
    ['zero does not keep a card out of a tag', [['Basic', 0], ['#t2', 100]], [['Basic', 1], ['Giant', 1]]],
    ['only the first of a name counts', [['A', 50], ['A', 10], ['B', -1]], [['A', 1], ['B', 1]]],
    ['failed inheritance still keeps the card out', [['Basic', 'Nobody'], ['#t2', 100]], [['Giant', 1]]],
    ['percent clamped and floored', [['A', 150], ['B', 2.7], ['C', 0.5]], [['A', 50], ['B', 1]]],
    ['tag inheriting from a card', [['A', 30], ['#t2', 'A'], ['C', -1]], [['A', 1], ['Basic', 1], ['Giant', 1], ['C', 7]]],
    ['over 100 is relative', [['A', 70], ['B', 60], ['C', -1]], [['A', 7], ['B', 6]]],
    ['tag without cards', [['#none', 50], ['A', -1]], [['A', 1]]],
    ['repeated tag adds nothing new', [['#t2', 50], ['#t2', 20], ['A', -1]], [['Basic', 1], ['Giant', 1], ['A', 2]]],
  ])('%s', async (_, entries, expected) => {
    expect(await weights(...entries)).toEqual(expected);
  });

  it.each([[null], [[]], [[1, 'x', { Name: '' , Probability: 5 }, { Name: 'A', Probability: '  ' }, { Name: 'A' }]]])(
    'gives nothing for %j',
    async (input) => {
      expect(await convertProbabilityToWeight(input)).toEqual([]);
    },
  );

  it('keeps the first non-empty override of a card and never changes its input', async () => {
    const input = pool(['A', 50, { Hp: 1 }], ['#t2', 50, { Speed: 2 }], ['B', 'A', {}]);
    const before = structuredClone(input);
    const result = await convertProbabilityToWeight(input);
    expect(result).toEqual([
      { Name: 'A', Weight: 1, Override: { Hp: 1 } },
      { Name: 'B', Weight: 1 },
      { Name: 'Basic', Weight: 1, Override: { Speed: 2 } },
      { Name: 'Giant', Weight: 1, Override: { Speed: 2 } },
    ]);
    expect(input).toEqual(before);
    expect(result[0].Override).not.toBe(input[0].Override);
  });

  it('reads the option lists only for tags and rejects when they cannot be loaded', async () => {
    useTestResources(null);
    window.hostBridge = { invoke: vi.fn().mockRejectedValue('读取资源失败: gone') };
    vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(await weights(['A', 50], ['B', -1])).toEqual([['A', 1], ['B', 1]]);
    expect(window.hostBridge.invoke).not.toHaveBeenCalled();
    await expect(convertProbabilityToWeight(pool(['#t', 50]))).rejects.toBe('读取资源失败: gone');
  });
});

describe('arithmetic helpers', () => {
  it.each([
    [Number.NaN, undefined],
    ['5', undefined],
    [0.9, undefined],
    [-3, undefined],
    [1, 1],
    [99.9, 99],
    [100, 100],
    [250, 100],
  ])('clampPercent(%s) = %s', (value, expected) => {
    expect(clampPercent(value)).toBe(expected);
  });

  it('computes gcd and lcm on big integers', () => {
    expect(gcd(-12n, 18n)).toBe(6n);
    expect(gcd(0n, 7n)).toBe(7n);
    expect(lcm(4n, 6n)).toBe(12n);
    expect(lcm(0n, 6n)).toBe(0n);
    expect(lcm(2n ** 70n, 3n)).toBe(3n * 2n ** 70n);
  });
});
