import { describe, expect, it } from 'vitest';
import { acceptEntry, deleteEntry } from './probabilityEdits';

const pool = [
  { Name: 'A', Probability: 50 },
  { Name: 'B', Probability: 'A' },
  { Name: 'C', Probability: -1 },
];

describe('acceptEntry', () => {
  it.each([
    ['renaming an inherited entry', 0, { Name: 'D', Probability: 50 }, { kind: 'refuse', message: '该项被其他选项继承，禁止修改名称' }],
    ['a second A', -1, { Name: 'A', Probability: 10 }, { kind: 'refuse', message: '已存在相同名称的卡牌/类目，禁止重复添加' }],
    ['renaming onto another name', 2, { Name: 'B', Probability: -1 }, { kind: 'refuse', message: '已存在相同名称的卡牌/类目，禁止重复添加' }],
    ['a second A at 0', -1, { Name: 'A', Probability: 0 }, { kind: 'skip', message: '概率为 0，未添加到列表' }],
    ['setting an inherited entry to 0', 0, { Name: 'A', Probability: 0 }, { kind: 'refuse', message: '该项被其他选项继承，禁止删除' }],
    ['setting an entry to 0', 2, { Name: 'C', Probability: 0 }, { kind: 'remove', index: 2, message: '卡牌已删除' }],
    ['a new card', -1, { Name: 'D', Probability: -1 }, { kind: 'append', message: '卡牌已添加' }],
    ['an edit keeping its name', 0, { Name: 'A', Probability: 40 }, { kind: 'replace', index: 0, message: '卡牌配置已更新' }],
    ['renaming an entry nobody inherits', 2, { Name: 'D', Probability: -1 }, { kind: 'replace', index: 2, message: '卡牌配置已更新' }],
  ])('%s', (_name, index, entry, expected) => expect(acceptEntry(pool, index, entry)).toEqual(expected));
});

describe('deleteEntry', () => {
  it.each([
    [0, { kind: 'refuse', message: '该项被其他选项继承，禁止删除' }],
    [1, { kind: 'remove', index: 1, message: '卡牌已删除' }],
  ])('entry %s', (index, expected) => expect(deleteEntry(pool, index)).toEqual(expected));

  it('sees inheritance through trimmed targets', () => {
    expect(deleteEntry([{ Name: 'A', Probability: 5 }, { Name: 'B', Probability: ' A ' }], 0).kind).toBe('refuse');
  });
});
