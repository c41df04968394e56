import { beforeEach, describe, expect, it, vi } from 'vitest';
import { useTestResources } from '../testing/fixtureResources';
import { attributeFieldsFor, loadArmorOptions, loadAttributeFields } from './attributeFields';
import { editorOptions, editorProperties, editorTemplates } from './fixtures/editorTemplates';
import { copyPoolLayers } from '../document/resourceModel/poolLayers';
import { propertyAdapter, propertyFieldsFor } from './propertyAdapter';

beforeEach(() => {
  useTestResources(editorOptions(), editorTemplates());
  vi.restoreAllMocks();
});

const keys = (fields: { value: string }[]) => fields.map((field) => field.value);

describe('attributeFieldsFor', () => {
  it('sorts by type, then by label; unknown types keep their order at the end', async () => {
    expect(keys(await attributeFieldsFor('zombie', ''))).toEqual([
      'Armor', 'Health', 'Scale', 'Delay', 'Name', 'Drop', 'Immune', 'Rider', 'Boss', 'Charmed', 'Invisible',
      'PropertyChange', 'DeathEvent', 'Waves', 'Mystery',
    ]);
  });

  it.each<[string, string, string, string[]]>([
    ['a character class adds the properties offered to the character', 'zombie', 'ZombieA', ['$Regen', '$Shield', '$Shot']],
    ['a blacklisted character misses that property', 'zombie', 'ZombieB', ['$Regen']],
    ['no character: no properties', 'zombie', '', []],
    ['a class outside "character" gets none', 'zombieCard', 'ZombieA', []],
  ])('%s', async (_, classType, name, expected) => {
    const offered = keys(await attributeFieldsFor(classType, name)).filter((key) => key.startsWith('$'));
    expect(offered.sort()).toEqual(expected);
  });

  it('sorts an int or float property among the numbers, a select among the selects', async () => {
    const types = (await attributeFieldsFor('zombie', 'ZombieA')).map((field) => field.property.type);
    expect(types.slice(0, 6)).toEqual(['armor-check-select', 'number', 'number', 'number', 'range-number', 'range-number']);
    expect(types.filter((type) => type === 'select')).toHaveLength(2);
    expect(types.indexOf('select')).toBeLessThan(types.indexOf('check-select'));
  });

  it('is empty for a class without attributes or templates without a list', async () => {
    expect(await attributeFieldsFor('vehicle', '')).toEqual([]);
    useTestResources(editorOptions(), { event: [] });
    expect(await attributeFieldsFor('zombie', '')).toEqual([]);
  });

  it.each<[string, () => void]>([
    ['the templates cannot be read', () => useTestResources(null)],
    ['an offered entry has no property object', () => useTestResources(editorOptions(), { attribute: [{ value: 'X', class: ['zombie'] }] })],
  ])('logs and answers [] when %s; the loader fails instead', async (_, setUp) => {
    setUp();
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    vi.spyOn(console, 'log').mockImplementation(() => {});
    expect(await attributeFieldsFor('zombie', '')).toEqual([]);
    expect(error).toHaveBeenCalledWith('Failed to load attribute templates:', expect.anything());
    await expect(loadAttributeFields('zombie', '')).rejects.toBeTruthy();
  });
});

describe('propertyFieldsFor and propertyAdapter', () => {
  it('filters by whitelist (the blacklist is then not read) and blacklist; [] offers to none', () => {
    expect(keys(propertyFieldsFor(editorProperties(), 'ZombieA'))).toEqual(['$Regen', '$Shield', '$Shot']);
    expect(keys(propertyFieldsFor(editorProperties(), 'ZombieB'))).toEqual(['$Regen']);
    expect(propertyFieldsFor(editorProperties(), '')).toEqual([]);
    expect(propertyFieldsFor('not a list', 'ZombieA')).toEqual([]);
    expect(propertyFieldsFor(editorProperties(), 'ZombieA')[0]._source).toBe('property_adapter');
  });

  it.each<[string, object, object]>([
    ['int', { type: 'int', min: 1, max: 5, unit: '层' }, { type: 'number', step: 1, precision: 0, min: 1, max: 5, placeholder: '单位：层' }],
    ['float without unit', { type: 'float', helpTip: 't' }, { type: 'number', step: 0.1, placeholder: '单位：组', helpTip: 't' }],
    ['select', { type: 'select', options: [1] }, { type: 'select', options: [1], placeholder: '点击选择' }],
    ['select-pool', { type: 'select-pool', options: [], layer: 1, addTooltip: '加' }, { type: 'select-pool', options: [], layer: 1, addTooltip: '加', placeholder: '选择项目' }],
    ['another type', { type: 'text', min: 3 }, { type: 'text', placeholder: '' }],
  ])('%s', (_, property, spec) => {
    expect(JSON.parse(JSON.stringify(propertyAdapter({ value: 'P', ...property })))).toEqual(spec);
  });
});

describe('pool layers', () => {
  it('copies to the given depth; non-lists become []', () => {
    const inner = ['A'];
    const copy = copyPoolLayers([inner, 'x', [['B']]], 2);
    expect(copy).toEqual([['A'], [], [['B']]]);
    expect(copy[0]).not.toBe(inner);
    expect(copyPoolLayers('x', 3)).toEqual([]);
  });
});

describe('loadArmorOptions', () => {
  it('reads the armor list, [] when absent or unreadable', async () => {
    expect(await loadArmorOptions()).toEqual(editorOptions().armor);
    useTestResources({}, editorTemplates());
    expect(await loadArmorOptions()).toEqual([]);
    useTestResources(null);
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    vi.spyOn(console, 'log').mockImplementation(() => {});
    expect(await loadArmorOptions()).toEqual([]);
    expect(error).toHaveBeenCalledWith('加载装备选项失败:', expect.anything());
  });
});
