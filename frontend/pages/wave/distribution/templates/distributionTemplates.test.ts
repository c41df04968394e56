import { afterEach, describe, expect, it, vi } from 'vitest';
import type { DistributionTemplate } from '../distributionTypes';
import {
  createTemplate,
  newTemplateId,
  overwriteTemplate,
  poolSummary,
  renameProblem,
  templateContents,
  templateList,
} from './distributionTemplates';

function template(id: string, name: string): DistributionTemplate {
  return { id, name, zombiePool: [{ zombie: 'A', count: 1 }], intensityCurve: [{ x: 0, y: 0.5 }, { x: 1, y: 0.5 }], createdAt: 't' };
}

afterEach(() => {
  vi.useRealTimers();
});

describe('newTemplateId', () => {
  it.each([
    [[], 1000, '1000'],
    [['999'], 1000, '1000'],
    [['1000'], 1000, '1001'],
    [['1000', '1001', '1003'], 1000, '1002'],
  ])('ids %j at %i → %s', (ids, now, id) => {
    expect(newTemplateId(ids.map((each) => template(each, each)), now)).toBe(id);
  });

  it('two templates made in one millisecond get different ids', () => {
    vi.useFakeTimers({ now: 5000 });
    const list: DistributionTemplate[] = [];
    list.push(createTemplate(list, 'a', [], []));
    list.push(createTemplate(list, 'b', [], []));
    expect(list.map((each) => each.id)).toEqual(['5000', '5001']);
  });
});

describe('templates hold deep copies', () => {
  it('when made, overwritten and loaded', () => {
    const pool = [{ zombie: 'A', count: 2, override: { Hp: 1 } }];
    const curve = [{ x: 0, y: 0.1 }, { x: 1, y: 0.9 }];
    const made = createTemplate([], 'n', pool, curve);
    pool[0].override.Hp = 9;
    curve[0].y = 0.7;
    expect(made.zombiePool).toEqual([{ zombie: 'A', count: 2, override: { Hp: 1 } }]);
    expect(made.intensityCurve[0].y).toBe(0.1);

    const overwritten = overwriteTemplate(made, pool, curve);
    expect(overwritten).toMatchObject({ id: made.id, name: 'n', createdAt: made.createdAt, zombiePool: pool, intensityCurve: curve });
    expect(overwritten.updatedAt).toEqual(expect.any(String));
    expect(made.updatedAt).toBeUndefined();

    const loaded = templateContents(overwritten);
    loaded.pool[0].count = 50;
    expect(overwritten.zombiePool[0].count).toBe(2);
  });

  it('a part of another shape loads empty', () => {
    const odd = { ...template('1', 'x'), zombiePool: 'x', intensityCurve: null } as unknown as DistributionTemplate;
    expect(templateContents(odd)).toEqual({ pool: [], curve: [], droppedEntries: 0, droppedPoints: 0 });
  });
});

describe('renameProblem', () => {
  const list = [template('1', '甲'), template('2', '乙')];
  it.each([
    ['  ', '模板名称不能为空'],
    [' 甲 ', 'unchanged'],
    ['乙', '模板名称已存在'],
    ['一个比二十个字还要长得多得多得多得多得多的名字', undefined],
    ['丙', undefined],
  ])('"%s" → %s', (typed, problem) => {
    expect(renameProblem(list, list[0], typed)).toBe(problem);
  });
});

describe('stored list and preview', () => {
  it.each([
    [null, []],
    [{ a: 1 }, []],
    [[template('1', 'a'), 3, null], [template('1', 'a')]],
  ])('%j → %j', (answer, list) => {
    expect(templateList(answer)).toEqual(list);
  });

  it.each([
    [[], '0种僵尸，共0个'],
    [[{ zombie: 'A', count: 3 }, { zombie: 'A', count: 4 }], '2种僵尸，共7个'],
  ])('%j → %s', (pool, text) => {
    expect(poolSummary(pool)).toBe(text);
  });
});
