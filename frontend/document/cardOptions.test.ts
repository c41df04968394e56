import { beforeEach, describe, expect, it, vi } from 'vitest';
import { getCardOptions, getTagOptions } from './ResourceService';
import { testOptions, useTestResources } from '../testing/fixtureResources';
import type { OptionEntry } from './resourceTypes';

const NONE_GROUP = { options: [{ label: '无', value: '' }] };
const labelsAndValues = (groups: { label?: string; options: OptionEntry[] }[]) =>
  groups.map((group) => [group.label, group.options.map((entry) => entry.value)]);

beforeEach(() => {
  useTestResources();
  vi.restoreAllMocks();
});

describe('getCardOptions', () => {
  it.each<[string, unknown, object, unknown[]]>([
    ['card pickers', ['plant', 'zombie', 'item'], {}, [
      ['植物卡牌', ['Peashooter', 'Sunflower', 'Wallnut']], ['基础僵尸卡牌', ['Basic']], ['更多僵尸卡牌', ['Giant']], ['道具卡牌', ['Shovel']],
    ]],
    ['repeats and non-strings ignored', ['zombie', 'zombie', 5], {}, [['基础僵尸卡牌', ['Basic']], ['更多僵尸卡牌', ['Giant']]]],
    ['optional first', ['item'], { optional: true }, [[undefined, ['']], ['道具卡牌', ['Shovel']]]],
    ['one filter for all', ['plant', 'zombie'], { filters: (e: OptionEntry) => e.tags?.includes('t') }, [
      ['植物卡牌', ['Peashooter', 'Wallnut']], ['基础僵尸卡牌', ['Basic']],
    ]],
    ['filters by index; a throwing filter drops the entry', ['zombie', 'plant'], {
      filters: [() => { throw new Error('x'); }, (e: OptionEntry) => e.value === 'Sunflower'],
    }, [['植物卡牌', ['Sunflower']]]],
    ['unknown type', ['vase'], {}, []],
  ])('%s', async (_, types, settings, expected) => {
    expect(labelsAndValues(await getCardOptions(types, settings))).toEqual(expected);
  });

  it('warns about types that are not a list', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    expect(await getCardOptions('plant', { optional: true })).toEqual([NONE_GROUP]);
    expect(await getCardOptions('plant')).toEqual([]);
    expect(warn).toHaveBeenCalledWith('getCardOptions: types is not an array, defaulting to empty array.');
  });

  it('hands out the option entries themselves', async () => {
    const options = testOptions();
    useTestResources(options);
    const [group] = await getCardOptions(['item']);
    expect(group.options[0]).toBe((options.item as OptionEntry[])[0]);
  });
});

describe('getTagOptions', () => {
  it('prefixes the tag values with "#" once, on copies', async () => {
    const options = testOptions();
    options.cardType = [{ value: 7, label: '七' }, { label: '空' }];
    useTestResources(options);
    expect(await getTagOptions()).toEqual([
      { label: '卡牌归类', options: [{ value: '#Attack', label: '攻击' }, { value: '#Defence', label: '防御' }] },
      { label: '卡牌品质', options: [{ value: '#7', label: '七' }, { value: '#', label: '空' }] },
    ]);
    expect((options.packetBankType as OptionEntry[])[0].value).toBe('Attack');
  });

  it('gives no group for a missing or empty list', async () => {
    useTestResources({ packetBankType: [], cardType: 'import:x' });
    expect(await getTagOptions()).toEqual([]);
  });
});
