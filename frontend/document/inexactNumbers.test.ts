import { describe, expect, it } from 'vitest';
import { inexactNumbersOf, inexactNumbersWarning, overwriteQuestion, readInexactNumbers } from './inexactNumbers';

describe('inexactNumbersOf', () => {
  it.each([
    ['{"a":0.1,"b":1e21,"c":1.0,"d":1E2,"e":-0}', []],
    ['{"a":{"b":1e400}}', [{ filePath: '/l.json', count: 1, examples: [{ path: 'a.b', literal: '1e400' }] }]],
  ])('finds in %s %j', (text, records) => {
    expect(inexactNumbersOf(text, '/l.json')).toEqual(records);
  });
});

describe('inexactNumbersWarning', () => {
  it.each([
    [1, [['a', '1e400']], '有 1 个数字超出可保存的精度或范围，保存时将被改写:\na = 1e400'],
    [5, [['a', '1e400'], ['b[0]', '-1e400']], '有 5 个数字超出可保存的精度或范围，保存时将被改写:\na = 1e400\nb[0] = -1e400\n…'],
    [1, [['n', '1'.repeat(50)]], `有 1 个数字超出可保存的精度或范围，保存时将被改写:\nn = ${'1'.repeat(40)}…`],
  ])('tells %i number(s) by their paths', (count, named, text) => {
    const examples = named.map(([path, literal]) => ({ path, literal }));
    expect(inexactNumbersWarning({ filePath: null, count, examples })).toBe(text);
  });
});

describe('overwriteQuestion', () => {
  it('names the file, the count of every record and the first three numbers', () => {
    const record = (count: number, ...paths: string[]) => ({
      filePath: '/l.json',
      count,
      examples: paths.map((path) => ({ path, literal: '1e400' })),
    });
    expect(overwriteQuestion('l.json', [record(2, 'a', 'b'), record(3, 'c', 'd', 'e')])).toBe(
      '文件 l.json 中有 5 个数字超出可保存的精度或范围:\na = 1e400\nb = 1e400\nc = 1e400\n…\n' +
        '保存将改写这些数字，原值无法恢复。是否继续保存？',
    );
  });
});

describe('readInexactNumbers', () => {
  const kept = { filePath: '/l.json', count: 1, examples: [{ path: 'a', literal: '1e400' }] };
  it.each([
    [undefined, []],
    ['x', []],
    [[kept, { filePath: 3, count: 1, examples: [] }, null, { ...kept, examples: [{ path: 'a' }] }], [kept]],
    [[{ ...kept, filePath: null }], [{ ...kept, filePath: null }]],
  ])('keeps only well-formed records of %j', (stored, records) => {
    expect(readInexactNumbers(stored)).toEqual(records);
  });
});
