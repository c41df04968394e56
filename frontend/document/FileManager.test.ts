import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { contextManager } from './ContextManager';
import { FileManager, loadUserConfig, REPLACED_BEFORE_SAVE, saveUserConfig } from './FileManager';
import { documentRevision } from './documentRevision';
import { lastPathComponent } from './paths';
import { testOptions, testTemplates, useTestResources } from '../testing/fixtureResources';
import { alertWarning, confirmWarning } from '../common/confirm';

vi.mock('../common/confirm', () => ({ alertWarning: vi.fn(), confirmWarning: vi.fn() }));

type Handler = (args: Record<string, unknown>) => unknown;

const FILTERS = [{ name: 'JSON Files', extensions: ['json'] }];
let files: Map<string, string>;
let handlers: Record<string, Handler>;
let host: ReturnType<typeof vi.fn>;
let manager: FileManager;
const context = contextManager.context;

/** The calls the front-end made of one host command, with their arguments. */
const callsOf = (cmd: string) => host.mock.calls.filter((call) => call[0] === cmd).map((call) => call[1]);

function answer(cmd: string, value: unknown | ((args: Record<string, unknown>) => unknown)) {
  handlers[cmd] = typeof value === 'function' ? (value as Handler) : () => value;
}

function useUserAgent(userAgent: string) {
  vi.spyOn(navigator, 'userAgent', 'get').mockReturnValue(userAgent);
}

beforeEach(() => {
  vi.restoreAllMocks();
  for (const method of ['log', 'error', 'warn'] as const) vi.spyOn(console, method).mockImplementation(() => {});
  useTestResources();
  useUserAgent('Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15');
  files = new Map([['C:\\levels\\a.json', '{"LevelName":"甲"}']]);
  handlers = {
    'plugin:dialog|open': () => 'C:\\levels\\a.json',
    'plugin:dialog|save': () => '/docs/new.json',
    'plugin:fs|read_text_file': ({ path }) => {
      if (!files.has(path as string)) throw `读取文件失败: ${path}`;
      return files.get(path as string);
    },
    'plugin:fs|write_text_file': ({ path, contents }) => void files.set(path as string, contents as string),
  };
  host = vi.fn(async (cmd: string, args: Record<string, unknown> = {}) => {
    const handler = handlers[cmd];
    if (!handler) throw `Command ${cmd} not found`;
    return handler(args);
  });
  window.hostBridge = { invoke: host };
  context.data = {};
  context.inexactNumbers = [];
  vi.mocked(confirmWarning).mockReset();
  vi.mocked(alertWarning).mockReset();
  contextManager.updateFileInfo('未命名文件', null);
  contextManager.resetChanges();
  manager = new FileManager();
});
afterEach(() => {
  delete window.hostBridge;
});

describe('events', () => {
  it('calls each listener once, in order, past a failing one, until unsubscribed', () => {
    const calls: string[] = [];
    const first = () => void calls.push('first');
    const failing = () => {
      throw new Error('boom');
    };
    const last = () => void calls.push('last');
    for (const listener of [first, failing, last, first]) manager.on('dataLoaded', listener);
    manager.emit('dataLoaded', {});
    expect(calls).toEqual(['first', 'last']);
    expect(console.error).toHaveBeenCalledWith('Error in event listener for dataLoaded:', new Error('boom'));
    manager.off('dataLoaded', first);
    manager.emit('dataLoaded', {});
    expect(calls).toEqual(['first', 'last', 'last']);
  });
});

describe('opening', () => {
  it('opens a chosen file, announces it and clears the flag after two renders', async () => {
    const seen: unknown[] = [];
    manager.on('dataLoaded', (document) => seen.push([document, context.hasChanges, context.loading]));
    const document = await manager.openJsonFile();
    expect(callsOf('plugin:dialog|open')).toEqual([{ multiple: false, filters: FILTERS }]);
    expect(document).toBe(context.data);
    expect(context.data).toEqual({ LevelName: '甲', Talk: { SaveKey: '', Talk: [] }, Tutorial: { SaveKey: '', Step: [] } });
    expect(seen).toEqual([[context.data, true, true]]);
    expect(context).toMatchObject({ fileName: 'a.json', filePath: 'C:\\levels\\a.json', hasChanges: false, loading: false });
    expect(console.log).toHaveBeenCalledWith('已触发 dataLoaded 事件（打开文件）');
  });

  it('starts the dialogs at the open file once there is one', async () => {
    await manager.openJsonFile();
    await manager.openJsonFile();
    await manager.saveAsNewFile();
    expect(callsOf('plugin:dialog|open')).toEqual([
      { multiple: false, filters: FILTERS },
      { multiple: false, filters: FILTERS, defaultPath: 'C:\\levels\\a.json' },
    ]);
    expect(callsOf('plugin:dialog|save')).toEqual([{ filters: FILTERS, defaultPath: 'C:\\levels\\a.json' }]);
  });

  it('keeps an opened file nameless on Android', async () => {
    useUserAgent('Mozilla/5.0 (Linux; ANDROID 14) AppleWebKit/537.36');
    await manager.openJsonFile();
    expect(callsOf('plugin:dialog|open')).toEqual([{ multiple: false }]);
    expect(context).toMatchObject({ fileName: '未命名文件', filePath: null });
  });

  it.each([
    ['not JSON', '{oops', /^JSON文件格式错误: .+/],
    ['a list', '[1]', /^无效的 JSON 格式: 根节点必须是一个对象$/],
    ['null', 'null', /^无效的 JSON 格式: 根节点必须是一个对象$/],
  ])('rejects a file holding %s and keeps the store', async (_, text, message) => {
    files.set('C:\\levels\\a.json', text);
    context.data = { LevelName: 'open' };
    await expect(manager.openJsonFile()).rejects.toThrow(message);
    expect(console.error).toHaveBeenCalledWith('加载文件失败:', expect.any(Error));
    expect(context).toMatchObject({ data: { LevelName: 'open' }, fileName: '未命名文件', loading: false });
  });

  it('passes an unreadable file on with the plugin error', async () => {
    answer('plugin:dialog|open', 'C:\\gone.json');
    await expect(manager.openJsonFile()).rejects.toBe('读取文件失败: C:\\gone.json');
  });

  it('returns null when the dialog is cancelled', async () => {
    answer('plugin:dialog|open', null);
    expect(await manager.openJsonFile()).toBeNull();
    expect(console.log).toHaveBeenCalledWith('用户取消了文件选择');
  });

  it('opens a recent file by its path without a dialog', async () => {
    files.set('/home/u/levels/b.json', '{"Map":"Roof"}');
    await manager.openJsonFileFromPath('/home/u/levels/b.json');
    expect(callsOf('plugin:dialog|open')).toEqual([]);
    expect(context).toMatchObject({ fileName: 'b.json', filePath: '/home/u/levels/b.json', hasChanges: false });
    await expect(manager.openJsonFileFromPath('')).rejects.toThrow('无效的文件路径');
    await expect(manager.openJsonFileFromPath('/missing.json')).rejects.toBe('读取文件失败: /missing.json');
    expect(context.loading).toBe(false);
  });

  it('keeps keys such as "__proto__" as own keys from file to file', async () => {
    files.set('C:\\levels\\a.json', '{"__proto__":{"Polluted":true},"LevelName":"a"}');
    await manager.openJsonFile();
    expect(Object.keys(context.data)).toContain('__proto__');
    expect(({} as Record<string, unknown>).Polluted).toBeUndefined();
    await manager.saveCurrentFile();
    expect(JSON.parse(files.get('C:\\levels\\a.json')!)).toEqual(JSON.parse('{"__proto__":{"Polluted":true},"LevelName":"a","Talk":"","Tutorial":""}'));
  });
});

describe('the save prompt before opening', () => {
  beforeEach(() => {
    context.data = { LevelName: 'unsaved' };
    context.hasChanges = true;
  });

  it.each([
    ['Cancel', null],
    ['Whatever', null],
  ])('stops on %s', async (choice, expected) => {
    answer('show_save_confirm_dialog', choice);
    expect(await manager.openJsonFile()).toBe(expected);
    expect(callsOf('show_save_confirm_dialog')).toEqual([{ action: '打开文件' }]);
    expect(callsOf('plugin:dialog|open')).toEqual([]);
    expect(context).toMatchObject({ data: { LevelName: 'unsaved' }, hasChanges: true });
  });

  it('goes on without saving on DontSave', async () => {
    answer('show_save_confirm_dialog', 'DontSave');
    await manager.openJsonFile();
    expect(context.data.LevelName).toBe('甲');
    expect(callsOf('plugin:fs|write_text_file')).toEqual([]);
  });

  it('saves through the save dialog first, and stops when that dialog is cancelled', async () => {
    answer('show_save_confirm_dialog', 'Save');
    answer('plugin:dialog|save', null);
    expect(await manager.openJsonFile()).toBeNull();
    expect(callsOf('plugin:dialog|save')).toEqual([{ filters: FILTERS }]);
    expect(callsOf('plugin:dialog|open')).toEqual([]);

    answer('plugin:dialog|save', '/docs/kept.json');
    await manager.openJsonFile();
    expect(files.get('/docs/kept.json')).toBe('{"LevelName":"unsaved"}');
    expect(context.data.LevelName).toBe('甲');
  });

  it('answers false when the prompt cannot be shown or the save fails', async () => {
    answer('show_save_confirm_dialog', () => {
      throw 'no window';
    });
    expect(await manager.showSaveConfirmDialog('关闭窗口')).toBe(false);
    expect(console.error).toHaveBeenCalledWith('显示保存确认对话框失败:', 'no window');

    answer('show_save_confirm_dialog', 'Save');
    answer('plugin:fs|write_text_file', () => {
      throw '写入文件失败: denied';
    });
    expect(await manager.showSaveConfirmDialog('关闭窗口')).toBe(false);
    answer('show_save_confirm_dialog', 'DontSave');
    expect(await manager.showSaveConfirmDialog('关闭窗口')).toBe('dontSave');
  });
});

describe('asking again before the document is replaced', () => {
  const prompts = () => callsOf('show_save_confirm_dialog').length;
  const typeWhileRead = () => {
    const read = handlers['plugin:fs|read_text_file'];
    handlers['plugin:fs|read_text_file'] = (args) => {
      context.data.LevelName = 'typed while read';
      return read(args);
    };
  };

  it.each([
    ['the open dialog', () => manager.openJsonFile()],
    ['a recent file', () => manager.openJsonFileFromPath('C:\\levels\\a.json')],
  ])('asks when letters were typed while the file chosen through %s was read, and keeps them on Cancel', async (_way, open) => {
    typeWhileRead();
    answer('show_save_confirm_dialog', 'Cancel');
    expect(await open()).toBeNull();
    expect(prompts()).toBe(1);
    expect(context).toMatchObject({ data: { LevelName: 'typed while read' }, hasChanges: true });
  });

  it.each([
    ['DontSave', 'DontSave', null],
    ['Save', 'Save', '{"LevelName":"typed while read"}'],
  ])('asks again after %s when letters were typed while the file was read; %s then opens the file', async (first, second, saved) => {
    context.data = { LevelName: 'unsaved' };
    context.hasChanges = true;
    contextManager.updateFileInfo('b.json', '/docs/b.json');
    typeWhileRead();
    answer('show_save_confirm_dialog', vi.fn().mockReturnValueOnce(first).mockReturnValue(second));
    await manager.openJsonFile();
    expect(prompts()).toBe(2);
    expect(files.get('/docs/b.json') ?? null).toBe(saved);
    expect(context).toMatchObject({ data: { LevelName: '甲' }, hasChanges: false });
  });

  it('asks once when nothing changed while the file was read', async () => {
    context.data = { LevelName: 'unsaved' };
    context.hasChanges = true;
    answer('show_save_confirm_dialog', 'DontSave');
    await manager.openJsonFile();
    expect(prompts()).toBe(1);
    expect(context.data.LevelName).toBe('甲');
  });

  it('asks again about a document that replaced the one saved through the prompt while it was written', async () => {
    context.data = { LevelName: 'A' };
    context.hasChanges = true;
    contextManager.updateFileInfo('a.json', '/docs/a.json');
    const write = handlers['plugin:fs|write_text_file'];
    let replacing: Promise<unknown> = Promise.resolve();
    handlers['plugin:fs|write_text_file'] = (args) => {
      replacing = manager.replaceDocument({ LevelName: 'B' }, 'b.json', '/docs/b.json', { skipHook: true });
      handlers['plugin:fs|write_text_file'] = write;
      return write(args);
    };
    answer('show_save_confirm_dialog', vi.fn().mockReturnValueOnce('Save').mockReturnValue('Cancel'));
    expect(await manager.openJsonFile()).toBeNull();
    await replacing;
    expect(prompts()).toBe(2);
    expect(JSON.parse(files.get('/docs/a.json')!).LevelName).toBe('A');
    expect(context).toMatchObject({ data: { LevelName: 'B' }, fileName: 'b.json', hasChanges: true });
  });
});

describe('partial import', () => {
  it('lays the listed keys over the document, keeps the file and leaves it changed', async () => {
    files.set('C:\\levels\\a.json', '{"LevelName":"imported","Map":"Roof","Talk":""}');
    await contextManager.mergeData({ LevelName: 'mine', Description: 'kept', Talk: { SaveKey: '', Talk: [] } }, true);
    contextManager.updateFileInfo('mine.json', '/docs/mine.json');
    contextManager.resetChanges();
    const seen = vi.fn();
    manager.on('dataLoaded', seen);
    await manager.importPartialData(['LevelName', 'Description', 'Map'], '基础配置');
    expect(callsOf('show_save_confirm_dialog')).toEqual([]);
    expect(context.data).toEqual({
      LevelName: 'imported',
      Description: 'kept',
      Map: 'Roof',
      Talk: { SaveKey: '', Talk: [] },
      Tutorial: { SaveKey: '', Step: [] },
    });
    expect(context).toMatchObject({ fileName: 'mine.json', filePath: '/docs/mine.json', hasChanges: true });
    expect(seen).toHaveBeenCalledWith(context.data);
  });

  it.each([
    ['a file opened', () => manager.openJsonFile()],
    ['a partial import', () => manager.importPartialData(['LevelName'], '基础配置')],
  ])('counts an edit typed while %s is read and fails as unsaved', async (_case, load) => {
    files.set('C:\\levels\\a.json', '{not json');
    const read = handlers['plugin:fs|read_text_file'];
    handlers['plugin:fs|read_text_file'] = (args) => {
      context.data.LevelName = '读取时输入';
      return read(args);
    };
    await expect(load()).rejects.toThrow('JSON文件格式错误');
    expect(context).toMatchObject({ data: { LevelName: '读取时输入' }, hasChanges: true, loading: false });
  });

  it('rejects a file without any of the keys', async () => {
    await expect(manager.importPartialData(['WaveManager'], '基础配置')).rejects.toThrow('所选文件中未找到基础配置相关的配置字段');
    expect(console.error).toHaveBeenCalledWith('加载基础配置失败:', expect.any(Error));
  });
});

describe('saving', () => {
  beforeEach(async () => {
    await contextManager.mergeData({ LevelName: '关卡 "一"', FogManager: { Open: false } }, true);
  });

  it.each([
    [null, '/docs/new.json'],
    ['', '/docs/new.json'],
    ['未命名文件', '/docs/new.json'],
    ['C:\\levels\\a.json', 'C:\\levels\\a.json'],
  ])('saves a document whose path is %j to %s', async (path, written) => {
    contextManager.updateFileInfo('x', path);
    expect(await manager.saveCurrentFile()).toBe(written);
    expect(files.get(written)).toBe('{"LevelName":"关卡 \\"一\\"","Tutorial":"","Talk":""}');
    expect(context).toMatchObject({ fileName: lastPathComponent(written), filePath: written, hasChanges: false, loading: false });
  });

  it('tells the host which revision of the document it writes', async () => {
    contextManager.updateFileInfo('a.json', 'C:\\levels\\a.json');
    const revision = documentRevision();
    answer('plugin:fs|write_text_file', () => void (context.data.LevelName = 'typed while written'));
    await manager.saveCurrentFile();
    expect(callsOf('plugin:fs|write_text_file')).toEqual([expect.objectContaining({ path: 'C:\\levels\\a.json', documentRevision: revision })]);
    expect(documentRevision()).toBeGreaterThan(revision);
  });

  it('leaves letters typed while the save hooks run unsaved, and tells the host the revision before them', async () => {
    contextManager.updateFileInfo('a.json', 'C:\\levels\\a.json');
    // A tag in a probability pool has the save's hooks read the option lists from the host.
    context.data.PacketBank = { Method: 'Rain', RainPreset: {}, $PresetPacket: [{ Name: '#t', Probability: 50 }] };
    useTestResources(null);
    answer('load_options', () => {
      context.data.LevelName = 'typed while converted';
      return testOptions();
    });
    answer('load_default_data', {});
    answer('load_templates', testTemplates());
    const revision = documentRevision();
    expect(await manager.saveCurrentFile()).toBe('C:\\levels\\a.json');
    expect(callsOf('plugin:fs|write_text_file')).toEqual([expect.objectContaining({ documentRevision: revision })]);
    expect(JSON.parse(files.get('C:\\levels\\a.json')!).LevelName).toBe('关卡 "一"');
    expect(context).toMatchObject({ data: { LevelName: 'typed while converted' }, hasChanges: true });
  });

  it('always asks for a place on Android', async () => {
    useUserAgent('Mozilla/5.0 (Linux; Android 14)');
    contextManager.updateFileInfo('a.json', 'C:\\levels\\a.json');
    await manager.saveCurrentFile();
    expect(callsOf('plugin:dialog|save')).toHaveLength(1);
  });

  it.each([
    ['a daily level named 沙漠之夜', '沙漠之夜', '沙漠之夜.json'],
    ['a name holding slashes', 'a/b\\c', 'a_b_c.json'],
    ['a name ending in .json', 'x.JSON', 'x.JSON'],
    ['an untitled document', '未命名文件', undefined],
  ])('proposes a file name in the documents folder for %s', async (_case, fileName, proposed) => {
    contextManager.updateFileInfo(fileName, null);
    answer('plugin:dialog|save', null);
    await manager.saveAsNewFile();
    expect(callsOf('plugin:dialog|save')).toEqual([proposed ? { filters: FILTERS, defaultPath: proposed } : { filters: FILTERS }]);
  });

  it('returns null when the save dialog is cancelled', async () => {
    answer('plugin:dialog|save', null);
    expect(await manager.saveAsNewFile()).toBeNull();
    expect(context.hasChanges).toBe(true);
  });

  it('keeps the document changed when it is edited while it is written, and saves the edit next time', async () => {
    contextManager.updateFileInfo('a.json', 'C:\\levels\\a.json');
    const write = handlers['plugin:fs|write_text_file'];
    handlers['plugin:fs|write_text_file'] = (args) => {
      context.data.LevelName = '关卡BCD';
      return write(args);
    };
    expect(await manager.saveCurrentFile()).toBe('C:\\levels\\a.json');
    expect(JSON.parse(files.get('C:\\levels\\a.json')!).LevelName).toBe('关卡 "一"');
    expect(context).toMatchObject({ filePath: 'C:\\levels\\a.json', hasChanges: true, loading: false });

    handlers['plugin:fs|write_text_file'] = write;
    expect(await manager.saveCurrentFile()).toBe('C:\\levels\\a.json');
    expect(JSON.parse(files.get('C:\\levels\\a.json')!).LevelName).toBe('关卡BCD');
    expect(context.hasChanges).toBe(false);
  });

  it('marks an edit made while a saved document is written as unsaved', async () => {
    contextManager.resetChanges();
    answer('plugin:fs|write_text_file', () => void (context.data.LevelName = '新'));
    expect(await manager.saveToFile('/docs/x.json')).toBe('/docs/x.json');
    expect(context.hasChanges).toBe(true);
  });

  it.each([
    ['a snapshot restored', 'b.json', '/docs/b.json'],
    ['a level imported', '每日关卡', null],
  ])('leaves the name, path and mark of a document that replaced the saved one while it was written (%s)', async (_case, fileName, filePath) => {
    contextManager.updateFileInfo('a.json', 'C:\\levels\\a.json');
    let replacing: Promise<unknown> = Promise.resolve();
    const write = handlers['plugin:fs|write_text_file'];
    handlers['plugin:fs|write_text_file'] = (args) => {
      replacing = manager.replaceDocument({ LevelName: 'B' }, fileName, filePath, { skipHook: true });
      return write(args);
    };
    expect(await manager.saveCurrentFile()).toBe('C:\\levels\\a.json');
    await replacing;
    expect(JSON.parse(files.get('C:\\levels\\a.json')!).LevelName).toBe('关卡 "一"');
    expect(context).toMatchObject({ data: { LevelName: 'B' }, fileName, filePath, hasChanges: true });
  });

  it('writes nothing when another document took the saved one\'s place before its copy was taken', async () => {
    contextManager.updateFileInfo('a.json', 'C:\\levels\\a.json');
    answer('plugin:dialog|save', async () => {
      await manager.replaceDocument({ LevelName: 'B' }, 'b.json', '/docs/b.json', { skipHook: true });
      return '/docs/new.json';
    });
    contextManager.updateFileInfo('a.json', null);
    await expect(manager.saveCurrentFile()).rejects.toThrow(REPLACED_BEFORE_SAVE);
    expect(files.has('/docs/new.json')).toBe(false);
    expect(context).toMatchObject({ fileName: 'b.json', filePath: '/docs/b.json', hasChanges: true });
  });

  it('keeps the flag and the file when writing fails', async () => {
    contextManager.updateFileInfo('a.json', 'C:\\levels\\a.json');
    answer('plugin:fs|write_text_file', () => {
      throw '写入文件失败: denied';
    });
    await expect(manager.saveToFile('/docs/other.json')).rejects.toBe('写入文件失败: denied');
    expect(console.error).toHaveBeenCalledWith('保存文件失败', '写入文件失败: denied');
    expect(context).toMatchObject({ fileName: 'a.json', filePath: 'C:\\levels\\a.json', hasChanges: true, loading: false });
  });

  it('writes nothing when the card pool cannot be converted', async () => {
    context.data.PacketBank = { Method: 'Rain', RainPreset: {}, $PresetPacket: [{ Name: '#t', Probability: 50 }] };
    useTestResources(null);
    answer('load_options', () => {
      throw '读取资源失败: gone';
    });
    await expect(manager.saveToFile('/docs/x.json')).rejects.toThrow('概率配置转换为权重配置失败: 读取资源失败: gone');
    expect(files.has('/docs/x.json')).toBe(false);
    expect(context.hasChanges).toBe(true);
  });
});

describe('numbers a double cannot hold', () => {
  const PATH = 'C:\\levels\\a.json';
  const LEVEL =
    '{"LevelName":"甲","Map":"Egypt","WaveManager":{"Wave":[{"Interval":1e400},{"Num":123456789012345678901234567890}]},' +
    '"Ok":[0.1,1e21,1.0,-0]}';
  const WARNING =
    '有 2 个数字超出可保存的精度或范围，保存时将被改写:\n' +
    'WaveManager.Wave[0].Interval = 1e400\nWaveManager.Wave[1].Num = 123456789012345678901234567890';
  const warnings = () => vi.mocked(alertWarning).mock.calls.map(([text, title, button]) => [title, button, text].join('|'));
  const warned = (text: string) => `数字无法无损保存|知道了|${text}`;

  beforeEach(() => files.set(PATH, LEVEL));

  it.each([
    ['the open dialog', () => manager.openJsonFile()],
    ['a recent file', () => manager.openJsonFileFromPath(PATH)],
  ])('names them when a level is opened through %s', async (_way, open) => {
    await open();
    expect(warnings()).toEqual([warned(WARNING)]);
    expect(context.inexactNumbers).toEqual([
      {
        filePath: PATH,
        count: 2,
        examples: [
          { path: 'WaveManager.Wave[0].Interval', literal: '1e400' },
          { path: 'WaveManager.Wave[1].Num', literal: '123456789012345678901234567890' },
        ],
      },
    ]);
  });

  it('warns of nothing in a level whose numbers all survive, and saving over it asks nothing', async () => {
    files.set(PATH, '{"Map":"Egypt","Ok":[0.1,1e21,1.0,1E2,-0,1.5e-7,9007199254740992]}');
    await manager.openJsonFile();
    expect(await manager.saveToFile(PATH)).toBe(PATH);
    expect(warnings()).toEqual([]);
    expect(confirmWarning).not.toHaveBeenCalled();
  });

  it('asks before saving over the file that holds them; declining writes nothing and keeps the changes', async () => {
    await manager.openJsonFile();
    context.data.LevelName = '乙';
    vi.mocked(confirmWarning).mockResolvedValue(false);
    expect(await manager.saveCurrentFile()).toBeNull();
    expect(vi.mocked(confirmWarning).mock.calls).toEqual([
      [
        '文件 a.json 中有 2 个数字超出可保存的精度或范围:\nWaveManager.Wave[0].Interval = 1e400\n' +
          'WaveManager.Wave[1].Num = 123456789012345678901234567890\n保存将改写这些数字，原值无法恢复。是否继续保存？',
        '确认覆盖文件',
        { confirm: '继续保存', danger: true },
      ],
    ]);
    expect(files.get(PATH)).toBe(LEVEL);
    expect(context).toMatchObject({ hasChanges: true, loading: false });
  });

  it('writes once agreed, and asks no more for that file', async () => {
    await manager.openJsonFile();
    vi.mocked(confirmWarning).mockResolvedValue(true);
    expect(await manager.saveToFile(PATH)).toBe(PATH);
    expect(JSON.parse(files.get(PATH)!).WaveManager.Wave[0].Interval).toBeNull();
    expect(context.inexactNumbers).toEqual([]);
    await manager.saveToFile(PATH);
    expect(confirmWarning).toHaveBeenCalledTimes(1);
  });

  it('saves as another file without asking, and still asks when saving back over the first', async () => {
    await manager.openJsonFile();
    expect(await manager.saveAsNewFile()).toBe('/docs/new.json');
    expect(confirmWarning).not.toHaveBeenCalled();
    expect(files.get('/docs/new.json')).toContain('"Interval":null');
    vi.mocked(confirmWarning).mockResolvedValue(false);
    expect(await manager.saveToFile(PATH)).toBeNull();
    expect(files.get(PATH)).toBe(LEVEL);
  });

  it('names only those below the keys a partial import takes, beside those of the open file', async () => {
    await manager.openJsonFile();
    files.set('/docs/b.json', '{"LevelName":1e400,"WaveManager":{"FlagWaveInterval":1e999}}');
    answer('plugin:dialog|open', '/docs/b.json');
    await manager.importPartialData(['LevelName'], '基础配置');
    expect(warnings()).toEqual([warned(WARNING), warned('有 1 个数字超出可保存的精度或范围，保存时将被改写:\nLevelName = 1e400')]);
    expect(context.inexactNumbers!.map(({ filePath, count }) => [filePath, count])).toEqual([
      [PATH, 2],
      ['/docs/b.json', 1],
    ]);
  });
});

describe('lastPathComponent', () => {
  it.each([
    ['C:\\levels\\a.json', 'a.json'],
    ['a/b/c.json', 'c.json'],
    ['plain.json', 'plain.json'],
  ])('%s gives %s', (path, name) => {
    expect(lastPathComponent(path)).toBe(name);
  });
});

describe('user configuration', () => {
  it.each([
    [null, {}],
    [false, {}],
    [{ recentFiles: ['/a.json'] }, { recentFiles: ['/a.json'] }],
  ])('reads %j as %j', async (stored, expected) => {
    answer('load_user_config', stored);
    expect(await loadUserConfig()).toEqual(expected);
  });

  it('reads {} when the host fails, and only logs a failed write', async () => {
    answer('load_user_config', () => {
      throw 'bad json';
    });
    expect(await loadUserConfig()).toEqual({});
    expect(console.error).toHaveBeenCalledWith('读取用户配置失败:', 'bad json');
    answer('save_user_config', () => {
      throw 'disk full';
    });
    await expect(saveUserConfig({ skipUpdateUntil: 'x' })).resolves.toBeUndefined();
    expect(callsOf('save_user_config')).toEqual([{ config: { skipUpdateUntil: 'x' } }]);
    expect(console.error).toHaveBeenCalledWith('保存用户配置失败:', 'disk full');
  });
});
