import { describe, expect, it } from 'vitest';
import { conveyorFlagInterval, roundEventTexts, roundGroupTitle, syncRoundGroups, wantedGroupCount } from './roundGroups';

const waves = (count: number) => Array.from({ length: count }, () => ({}));

describe('conveyorFlagInterval', () => {
  it.each([
    [undefined, 10],
    [0, 10],
    [-3, 10],
    [Number.NaN, 10],
    [Infinity, 10],
    ['5', 10],
    [0.5, 10],
    [2.7, 2],
    [5, 5],
  ])('%s counts as %s', (interval, expected) => {
    expect(conveyorFlagInterval(interval)).toBe(expected);
  });
});

describe('wantedGroupCount', () => {
  it.each([
    ['25 waves, interval 10', { Wave: waves(25), FlagWaveInterval: 10 }, 4],
    ['25 waves, no interval', { Wave: waves(25) }, 4],
    ['25 waves, interval 5', { Wave: waves(25), FlagWaveInterval: 5 }, 6],
    ['no waves', { FlagWaveInterval: 5 }, 1],
    ['no wave manager', undefined, 1],
    ['waves not a list', { Wave: { 0: {} } }, 1],
    ['negative interval', { Wave: waves(25), FlagWaveInterval: -2 }, 4],
    ['fractional interval', { Wave: waves(25), FlagWaveInterval: 5.9 }, 6],
  ])('%s', (_name, manager, expected) => {
    expect(wantedGroupCount(manager)).toBe(expected);
  });
});

describe('syncRoundGroups', () => {
  const event = { EventName: 'e' };
  it.each([
    ['grows to the wanted number', [], 3, [[], [], []]],
    ['keeps six when group 5 holds an event', [[], [], [], [], [], [event]], 4, [[], [], [], [], [], [event]]],
    ['removes only the empty tail', [[], [], [], [], [event], []], 4, [[], [], [], [], [event]]],
    ['shrinks to the wanted number', [[event], [], [], []], 2, [[event], []]],
    ['keeps a trailing group that is not a list', [[], [], 'x'], 1, [[], [], 'x']],
    ['never removes the game start', [[]], 1, [[]]],
  ])('%s', (_name, groups, wanted, expected) => {
    const list = structuredClone(groups) as unknown[];
    syncRoundGroups(list, wanted);
    expect(list).toEqual(expected);
  });
});

describe('roundGroupTitle', () => {
  it.each([
    [0, '游戏开始'],
    [1, '第1大波僵尸出现'],
    [3, '第3大波僵尸出现'],
  ])('%s', (index, title) => expect(roundGroupTitle(index)).toBe(title));
});

describe('roundEventTexts', () => {
  it('words the messages and the question with the round title', () => {
    const texts = roundEventTexts('第2大波僵尸出现');
    expect([texts.label, texts.added, texts.updated, texts.removed, texts.removedAll(3)]).toEqual([
      '传送带事件',
      '事件添加成功',
      '事件更新成功',
      '事件已删除',
      '已删除"第2大波僵尸出现"的所有事件',
    ]);
    expect(texts.removeAllQuestion?.(3)).toEqual({
      text: '确定要删除"第2大波僵尸出现"的所有3个事件吗？删除后无法恢复。',
      title: '删除确认',
      buttons: { confirm: '确定删除' },
    });
  });
});
