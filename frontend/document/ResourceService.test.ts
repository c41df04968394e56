import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ResourceService } from './ResourceService';
import { resolveImportReference } from './importReference';

const basic = { value: 'Basic', label: '普通', tags: ['a'] };
const cone = { value: 'Cone', label: '路障' };
const zombie = [basic, cone, 'text'];
const plant = [{ value: 'Pea', label: '豌豆' }];

let warn: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
  vi.spyOn(console, 'log').mockImplementation(() => {});
  vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => {
  vi.restoreAllMocks();
  delete window.hostBridge;
});

describe('resolveImportReference', () => {
  it.each<[string, unknown[] | null]>([
    ['import:plant,zombie', [...plant, ...zombie]],
    ['import: plant , ,plant', [...plant, ...plant]],
    ['import:zombie[tags]', [basic]],
    ['import:zombie[!tags]', [cone, 'text']],
    ['import:zombie[label:name]', [{ ...basic, name: '普通' }, { ...cone, name: '路障' }]],
    ['import:zombie[value:label]', [{ ...basic, label: 'Basic' }, { ...cone, label: 'Cone' }]],
    ['import:', null],
    ['import:zombie[nothing]', null],
  ])('%s', (reference, expected) => {
    expect(resolveImportReference(reference, { plant, zombie })).toEqual(expected);
  });

  it('warns about a key without a list and treats malformed filters as keys', () => {
    expect(resolveImportReference('import:missing,a[b,c[],plant', { plant, 'a[b': 1 })).toEqual(plant);
    expect(warn.mock.calls.map((call) => call[0])).toEqual([
      'Import key "missing" not found or is not an array in options data',
      'Import key "a[b" not found or is not an array in options data',
      'Import key "c[]" not found or is not an array in options data',
    ]);
  });

  it('copies entries for a reshaping filter and leaves the source alone', () => {
    const [copy] = resolveImportReference('import:plant[label:name]', { plant })!;
    expect(copy).not.toBe(plant[0]);
    expect(plant[0]).toEqual({ value: 'Pea', label: '豌豆' });
  });
});

function fakeHost(answers: Record<string, unknown>) {
  const invoke = vi.fn(async (cmd: string) => {
    const answer = answers[cmd];
    if (answer instanceof Error) throw answer.message;
    return structuredClone(answer);
  });
  window.hostBridge = { invoke };
  return invoke;
}

const optionsFile = {
  plant: [{ value: 'Pea', label: '豌豆' }, { value: 'Old', disabled: true }, { value: 'Kept', disabled: 'yes' }],
  zombie: [{ value: 'Basic', nested: [{ value: 'n', disabled: true }] }],
  cards: 'import:plant,zombie',
  again: 'import:cards',
  broken: 'import:missing',
  count: 3,
};
const templatesFile = {
  order: ['LevelName'],
  event: [{ value: 'E', choose: 'import:plant' }, 'import:zombie', 'import:nothing'],
  deep: { deeper: { list: 'import:cards' } },
};

describe('ResourceService', () => {
  it('loads once, drops disabled entries and resolves the references', async () => {
    const invoke = fakeHost({ load_options: optionsFile, load_default_data: { LevelName: 'x' }, load_templates: templatesFile });
    const service = new ResourceService();
    const [first, second] = await Promise.all([service.loadAll(), service.getOptions()]);
    expect(invoke.mock.calls.map((call) => call[0])).toEqual(['load_options', 'load_default_data', 'load_templates']);
    const plantList = [{ value: 'Pea', label: '豌豆' }, { value: 'Kept', disabled: 'yes' }];
    const zombieList = [{ value: 'Basic', nested: [{ value: 'n', disabled: true }] }];
    expect(first.options).toEqual({
      plant: plantList,
      zombie: zombieList,
      cards: [...plantList, ...zombieList],
      again: 'import:cards',
      broken: 'import:missing',
      count: 3,
    });
    expect(second).toBe(first.options);
    expect(first.defaultData).toEqual({ LevelName: 'x' });
    expect(first.templates).toEqual({
      order: ['LevelName'],
      event: [{ value: 'E', choose: plantList }, zombieList, 'import:nothing'],
      deep: { deeper: { list: [...plantList, ...zombieList] } },
    });
    expect(await service.getTemplates()).toBe(first.templates);
    expect(warn.mock.calls.map((call) => call[0])).toEqual([
      'Import key "cards" not found or is not an array in options data',
      'Failed to parse import syntax for key "again": import:cards',
      'Import key "missing" not found or is not an array in options data',
      'Failed to parse import syntax for key "broken": import:missing',
      'Import key "nothing" not found or is not an array in options data',
      'Failed to parse import syntax in array index 2: import:nothing',
    ]);
    expect(invoke).toHaveBeenCalledTimes(3);
  });

  it('keeps nothing of a failed load and loads anew on the next request', async () => {
    const invoke = fakeHost({ load_options: {}, load_default_data: new Error('读取默认配置失败: gone'), load_templates: null });
    const service = new ResourceService();
    await expect(service.loadAll()).rejects.toBe('读取默认配置失败: gone');
    expect(service.initPromise).toBeNull();
    expect(service.options).toBeNull();
    expect(console.error).toHaveBeenCalledWith('加载默认配置失败:', '读取默认配置失败: gone');
    expect(console.error).toHaveBeenCalledWith('Resource Initialization Failed:', '读取默认配置失败: gone');

    fakeHost({ load_options: {}, load_default_data: {}, load_templates: null });
    await expect(service.getTemplates()).resolves.toBeNull();
    expect(service.options).toEqual({});
    expect(invoke).toHaveBeenCalledTimes(3);
  });

  it('fails the load when the options are not an object or the templates fail', async () => {
    fakeHost({ load_options: null, load_default_data: {}, load_templates: {} });
    await expect(new ResourceService().getOptions()).rejects.toThrow(TypeError);
    expect(console.error).toHaveBeenCalledWith('加载模板配置失败:', expect.any(TypeError));
  });
});
