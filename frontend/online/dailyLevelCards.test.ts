import { beforeEach, describe, expect, it, vi } from 'vitest';
import { levelDateMapOf, normalizeDailyLevels, type DailyLevelCard } from './dailyLevelCards';

const NOW = new Date('2025-06-01T10:00:00Z');
const normalize = (answer: unknown) => normalizeDailyLevels(answer, NOW);

beforeEach(() => {
  vi.restoreAllMocks();
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
});

/** A card with the defaults of the list and id-keyed shapes, changed by `fields`. */
function plainCard(fields: Partial<DailyLevelCard>): DailyLevelCard {
  const name = fields.name ?? '';
  return {
    id: 0,
    name,
    title: name,
    description: '',
    type: '',
    icon: '',
    difficulty: '普通',
    reward: null,
    api: '',
    data: undefined,
    ...fields,
  };
}

describe('normalizeDailyLevels: the main shape', () => {
  const meta = {
    name: '沙漠之夜',
    description: '描述',
    desc: '次要描述',
    type: '生存',
    icon: 'Sun',
    difficulty: '困难',
    reward: { type: 'Gem', value: 30 },
    api: '/levels/12.json',
  };
  const answer = {
    LevelList: ['12', '7', '3'],
    LevelMeta: { '12': meta, '7': { desc: '只有次要描述', reward: 'not an object' } },
    LevelDateMap: { '2025-05-30': ['12'], '2026-01-01': ['7', 3] },
  };

  it('makes one card per LevelList entry, filling what the meta leaves out', () => {
    expect(normalize(answer)).toEqual([
      { id: 12, name: '沙漠之夜', title: '沙漠之夜', description: '描述', type: '生存', icon: 'Sun', difficulty: '困难', reward: meta.reward, api: '/levels/12.json', isToday: false, data: meta },
      { id: 7, name: '关卡 7', title: '关卡 7', description: '只有次要描述', type: '未知类型', icon: 'Noone', difficulty: '普通', reward: { type: 'Coin', value: '0' }, api: '/get_daily_level/7', isToday: true, data: answer.LevelMeta['7'] },
      // Today's list holds the number 3, not the text: no match.
      { id: 3, name: '关卡 3', title: '关卡 3', description: '', type: '未知类型', icon: 'Noone', difficulty: '普通', reward: { type: 'Coin', value: '0' }, api: '/get_daily_level/3', isToday: false, data: {} },
    ]);
  });

  it('logs the day it takes for today, the UTC date when the map lists none', () => {
    const log = vi.spyOn(console, 'log').mockImplementation(() => undefined);
    normalize(answer);
    expect(log).toHaveBeenCalledWith('API数据中的今日日期:', '2026-01-01', '今日关卡:', ['7', 3]);
    normalize({ LevelList: ['1'], LevelMeta: {} });
    expect(log).toHaveBeenCalledWith('API数据中的今日日期:', '2025-06-01', '今日关卡:', []);
    expect(log).toHaveBeenLastCalledWith('LevelDateMap:', {});
  });

  it.each([
    ['an empty LevelList', { LevelList: [], LevelMeta: { '1': {} } }, []],
    ['an empty LevelMeta', { LevelList: ['4'], LevelMeta: {} }, ['关卡 4']],
    ['a LevelMeta that is a list', { LevelList: ['0'], LevelMeta: [{ name: 'x' }] }, ['关卡 0']],
  ])('reads %s', (_what, given, names) => {
    expect(normalize(given).map((card) => card.name)).toEqual(names);
  });

  it('reads a meta key "__proto__" as data and gives every card its own default reward', () => {
    const cards = normalize({ LevelList: ['1', '2', '__proto__'], LevelMeta: JSON.parse('{"__proto__": {"name": "x"}}') });
    expect(cards[0]!.reward).not.toBe(cards[1]!.reward);
    expect(cards[2]!.name).toBe('x');
    expect(cards[0]!.name).toBe('关卡 1');
  });

  it.each([
    ['a LevelList that is not a list', { LevelList: 'abc', LevelMeta: {} }],
    ['a LevelList that is an object', { LevelList: { a: 1 }, LevelMeta: {} }],
  ])('fails on %s', (_what, given) => {
    expect(() => normalize(given)).toThrow(/LevelList/);
  });
});

describe('normalizeDailyLevels: the list shape', () => {
  it('makes one card per element, named, titled or numbered', () => {
    const first = { id: 'a1', name: '甲', title: '不读', desc: 'd', type: 't', icon: 'i', difficulty: '难', reward: { value: 5 }, api: '/x', data: { LevelName: 'L' } };
    const second = { title: '乙' };
    expect(normalize([first, second, {}, 'text', 0])).toEqual([
      plainCard({ id: 'a1', name: '甲', description: 'd', type: 't', icon: 'i', difficulty: '难', reward: { value: 5 }, api: '/x', data: { LevelName: 'L' } }),
      plainCard({ id: 1, name: '乙', data: second }),
      plainCard({ id: 2, name: '关卡 3', data: {} }),
      plainCard({ id: 3, name: '关卡 4', data: 'text' }),
      plainCard({ id: 4, name: '关卡 5', data: 0 }),
    ]);
  });

  it('fails on an empty element', () => {
    expect(() => normalize([{}, null])).toThrow('每日关卡列表第 2 项为空');
  });
});

describe('normalizeDailyLevels: the id-keyed shape', () => {
  it('takes numeric keys holding objects or lists, numbers first by value, then in answer order', () => {
    const answer = JSON.parse(
      '{"LevelList": ["1"], "LevelDateMap": {"2025-01-01": ["10"]}, "10": {"name": "十"}, "007": {}, "2": [], "x": {}, "3": null, "4": "text", "9": {"id": 90, "data": [1]}}',
    );
    expect(normalize(answer)).toEqual([
      plainCard({ id: 2, name: '关卡 2', data: [] }),
      plainCard({ id: 90, name: '关卡 9', data: [1] }),
      plainCard({ id: 10, name: '十', data: { name: '十' } }),
      plainCard({ id: 7, name: '关卡 007', data: {} }),
    ]);
    expect(levelDateMapOf(answer)).toEqual({ '2025-01-01': ['10'] });
  });

  it('orders numbers beyond the largest list index by value too', () => {
    const answer = { '99999999999': {}, '4294967296': {}, '5': {} };
    expect(normalize(answer).map((card) => card.name)).toEqual(['关卡 5', '关卡 4294967296', '关卡 99999999999']);
  });

  it.each([
    ['LevelList without LevelMeta', { LevelList: ['1'] }],
    ['a JSON error body', { error: 'not found', code: 404 }],
    ['a single level object', { name: '单个', api: '/x' }],
    ['LevelMeta that is null', { LevelList: ['1'], LevelMeta: null }],
  ])('yields no cards for %s', (_what, answer) => {
    expect(normalize(answer)).toEqual([]);
  });
});

describe('normalizeDailyLevels: other answers', () => {
  it.each([null, false, 0, '', undefined])('yields no cards for %j', (answer) => {
    expect(normalize(answer)).toEqual([]);
  });

  it.each(['some text', 42, true])('makes one card that cannot be imported of %j', (answer) => {
    expect(normalize(answer)).toEqual([plainCard({ id: 0, name: '关卡', data: answer })]);
  });
});

describe('normalizeDailyLevels: service texts and paths', () => {
  it.each([
    ['/get_daily_level/1', '/get_daily_level/1'],
    ['@evil.example/x', '@evil.example/x'],
    ['https://evil.example/x', 'https://evil.example/x'],
    [12, ''],
  ])('keeps the detail path %j as %j', (api, kept) => {
    expect(normalize([{ api }])[0]!.api).toBe(kept);
    expect(normalize({ LevelList: ['1'], LevelMeta: { '1': { api } } })[0]!.api).toBe(kept);
  });

  it('builds the default path on the service', () => {
    expect(normalize({ LevelList: ['@evil.example'], LevelMeta: {} })[0]!.api).toBe('/get_daily_level/@evil.example');
  });

  it('reads numbers as texts and anything else as absent', () => {
    const [card] = normalize([{ name: 7, type: { a: 1 }, icon: ['x'], difficulty: true, description: 3 }]);
    expect(card).toMatchObject({ name: '7', title: '7', type: '', icon: '', difficulty: '普通', description: '3' });
  });
});

describe('levelDateMapOf', () => {
  it.each([
    [{ LevelDateMap: { '2025-01-01': [] } }, { '2025-01-01': [] }],
    [{ LevelDateMap: ['2025-01-01'] }, {}],
    [{ LevelDateMap: null }, {}],
    [[{ LevelDateMap: { a: 1 } }], {}],
    ['text', {}],
    [null, {}],
  ])('of %j is %j', (answer, map) => {
    expect(levelDateMapOf(answer)).toEqual(map);
  });
});

describe('normalizeDailyLevels: a long answer', () => {
  it.each([1000, 4000])('marks today’s cards reading today’s list once for %d levels', (count) => {
    let reads = 0;
    const ids = Array.from({ length: count }, (_, i) => String(i));
    const today = new Proxy([...ids], {
      get(target, key, receiver) {
        if (typeof key === 'string' && /^\d+$/.test(key)) reads++;
        return Reflect.get(target, key, receiver) as unknown;
      },
    });
    const cards = normalize({ LevelList: ids, LevelMeta: {}, LevelDateMap: { '2025-01-01': today } });
    expect(cards.every((card) => card.isToday)).toBe(true);
    expect(reads).toBeLessThanOrEqual(count);
  });
});
