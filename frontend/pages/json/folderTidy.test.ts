import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { CHANGED_SINCE_READ, sha256OfText, type DirEntry } from '../../host/fs';
import { callsOf, installFakeHost } from '../../testing/fakeHost';
import { useTestResources } from '../../testing/fixtureResources';
import { tidyFolder, tidySummary, type TidyCounts, type TidyFailure } from './folderTidy';

const FOLDER = '/levels';

/** A folder on a fake disk: entries as listed, file texts by name, and the host's failures. */
interface FakeFolder {
  entries: DirEntry[];
  texts: Map<string, string>;
  unreadable?: Record<string, string>;
  unwritable?: Record<string, string>;
  /** Runs once a file was read, before the tidy writes it: another writer's turn. */
  afterRead?: (name: string) => void;
}

const file = (name: string): DirEntry => ({ name, isFile: true, isDirectory: false, isSymlink: false });
const folder = (name: string): DirEntry => ({ name, isFile: false, isDirectory: true, isSymlink: false });
const link = (name: string): DirEntry => ({ name, isFile: false, isDirectory: false, isSymlink: true });

function installFolder(disk: FakeFolder) {
  const nameOf = (path: unknown) => String(path).slice(FOLDER.length + 1);
  return installFakeHost({
    'plugin:path|join': (args) => (args!.paths as string[]).join('/').replace(/\/+/g, '/'),
    'plugin:fs|read_dir': () => disk.entries,
    'plugin:fs|read_text_file': (args) => {
      const name = nameOf(args!.path);
      if (disk.unreadable?.[name]) throw disk.unreadable[name];
      const text = disk.texts.get(name);
      if (text === undefined) throw `failed to open file at path: ${args!.path} with error: No such file or directory`;
      disk.afterRead?.(name);
      return text;
    },
    // As the host: a write that names the bytes it read refuses a file that holds others now.
    'plugin:fs|write_text_file': async (args) => {
      const name = nameOf(args!.path);
      if (disk.unwritable?.[name]) throw disk.unwritable[name];
      const held = disk.texts.get(name);
      if (args!.readSha256 !== undefined && (held === undefined || (await sha256OfText(held)) !== args!.readSha256)) throw CHANGED_SINCE_READ;
      disk.texts.set(name, args!.contents as string);
      return null;
    },
  });
}

function counts(jsonFiles: number, levels: number, written: number, skipped: number, failures: TidyFailure[] = []): TidyCounts {
  return { jsonFiles, levels, written, skipped, failed: failures.length, failures };
}

const EDITOR_FORM_LEVEL = JSON.stringify({
  Map: 'Frontlawn',
  LevelName: 'a',
  FinishMethod: 'normal',
  FogManager: { Open: false, BeginColumn: 5 },
  Talk: { SaveKey: '', Talk: [] },
  PacketBank: { Method: 'Choose', Value: [{ PacketName: 'Peashooter' }, 'Peashooter'], RainPreset: {} },
  WaveManager: { ZombieInvisible: false, Wave: [{ Spawn: [], Dynamic: { Point: 1, ZombiePool: [] } }] },
});
// Load then save: rectified case, fog and empty dynamic dropped, cards bare and de-duplicated,
// dialogue and tutorial emptied, plant food filled in, keys ordered.
const FILE_FORM_LEVEL =
  '{"LevelName":"a","FinishMethod":"Normal","Map":"Frontlawn","PacketBank":{"Method":"Choose","Value":["Peashooter"]},' +
  '"Talk":"","Tutorial":"","WaveManager":{"Wave":[{"DynamicPlantfood":[0,0,0,0,0,0,0],"Spawn":[]}]}}';

let warn: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  useTestResources(undefined, { order: ['LevelName', 'FinishMethod'] });
  warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
  vi.spyOn(console, 'log').mockImplementation(() => {});
});
afterEach(() => vi.restoreAllMocks());

describe('tidyFolder', () => {
  it('rewrites only the level files and counts JSON files by name in any case', async () => {
    const disk: FakeFolder = {
      entries: [file('A.JSON'), file('list.json'), file('broken.json'), file('notes.txt'), folder('sub.json')],
      texts: new Map([
        ['A.JSON', EDITOR_FORM_LEVEL],
        ['list.json', '[{"Map":"Frontlawn"}]'],
        ['broken.json', '{"Map":'],
        ['notes.txt', '{"Map":"Frontlawn"}'],
      ]),
    };
    const host = installFolder(disk);
    expect(await tidyFolder(FOLDER)).toEqual(counts(3, 1, 1, 2));
    expect(disk.texts.get('A.JSON')).toBe(FILE_FORM_LEVEL);
    expect(callsOf(host, 'plugin:fs|write_text_file')).toEqual([
      { path: '/levels/A.JSON', contents: FILE_FORM_LEVEL, readSha256: await sha256OfText(EDITOR_FORM_LEVEL) },
    ]);
    expect(callsOf(host, 'plugin:fs|read_text_file')).toHaveLength(3);
  });

  it('reads a level without its byte-order mark and writes it without one', async () => {
    const disk: FakeFolder = { entries: [file('a.json')], texts: new Map([['a.json', '\uFEFF{"Map":"M"}']]) };
    installFolder(disk);
    expect(await tidyFolder(FOLDER)).toEqual(counts(1, 1, 1, 0));
    expect(disk.texts.get('a.json')).toBe('{"Map":"M","Talk":"","Tutorial":""}');
  });

  it('writes every level file again on a second run, with the same content', async () => {
    const disk: FakeFolder = { entries: [file('a.json')], texts: new Map([['a.json', EDITOR_FORM_LEVEL]]) };
    const host = installFolder(disk);
    await tidyFolder(FOLDER);
    expect(await tidyFolder(FOLDER)).toEqual(counts(1, 1, 1, 0));
    expect(callsOf(host, 'plugin:fs|write_text_file').map((call) => (call as { contents: string }).contents)).toEqual([
      FILE_FORM_LEVEL,
      FILE_FORM_LEVEL,
    ]);
  });

  it('never reads or writes through a symbolic link, whatever the listing says it points at, and counts it as skipped', async () => {
    const linkToFile = { ...file('outside.json'), isSymlink: true };
    const disk: FakeFolder = {
      entries: [linkToFile, link('dangling.json'), file('a.json')],
      texts: new Map([['outside.json', '{"Map":"M"}'], ['dangling.json', '{"Map":"M"}'], ['a.json', '{"Map":"M"}']]),
    };
    const host = installFolder(disk);
    expect(await tidyFolder(FOLDER)).toEqual(counts(3, 1, 1, 2));
    expect(callsOf(host, 'plugin:fs|read_text_file')).toEqual([{ path: '/levels/a.json' }]);
    expect(disk.texts.get('outside.json')).toBe('{"Map":"M"}');
  });

  it('counts a file the host cannot read (not UTF-8, not allowed) as failed, leaves it and goes on', async () => {
    const disk: FakeFolder = {
      entries: [file('latin1.json'), file('forbidden.json'), file('b.json')],
      texts: new Map([['latin1.json', '{"Map":"M"}'], ['forbidden.json', '{"Map":"M"}'], ['b.json', '{"Map":"M"}']]),
      unreadable: {
        'latin1.json': 'failed to read file at path: /levels/latin1.json with error: the file is not valid UTF-8 text',
        'forbidden.json': 'forbidden path: /levels/forbidden.json',
      },
    };
    const host = installFolder(disk);
    expect(await tidyFolder(FOLDER)).toEqual(
      counts(3, 1, 1, 0, [
        { name: 'latin1.json', reason: disk.unreadable!['latin1.json'] },
        { name: 'forbidden.json', reason: disk.unreadable!['forbidden.json'] },
      ]),
    );
    expect(callsOf(host, 'plugin:fs|write_text_file')).toEqual([
      { path: '/levels/b.json', contents: '{"Map":"M","Talk":"","Tutorial":""}', readSha256: await sha256OfText('{"Map":"M"}') },
    ]);
    expect(warn).toHaveBeenCalledWith('整理关卡文件失败:', '/levels/latin1.json', disk.unreadable!['latin1.json']);
  });

  it('counts a level the host cannot write as failed and goes on', async () => {
    const disk: FakeFolder = {
      entries: [file('locked.json'), file('b.json')],
      texts: new Map([['locked.json', '{"Map":"M"}'], ['b.json', '{"Map":"M"}']]),
      unwritable: { 'locked.json': 'failed to write file at path: /levels/locked.json with error: Permission denied' },
    };
    installFolder(disk);
    expect(await tidyFolder(FOLDER)).toEqual(counts(2, 2, 1, 0, [{ name: 'locked.json', reason: disk.unwritable!['locked.json'] }]));
    expect(disk.texts.get('locked.json')).toBe('{"Map":"M"}');
  });

  it.each([
    ['saved with other content', '{"Map":"M","LevelName":"saved"}'],
    ['removed', undefined],
  ])('leaves a file %s after it was read as it is, counted as failed', async (_, changed) => {
    const disk: FakeFolder = { entries: [file('a.json'), file('b.json')], texts: new Map([['a.json', '{"Map":"M"}'], ['b.json', '{"Map":"M"}']]) };
    disk.afterRead = (name) => {
      if (name !== 'a.json') return;
      if (changed === undefined) disk.texts.delete(name);
      else disk.texts.set(name, changed);
    };
    installFolder(disk);
    expect(await tidyFolder(FOLDER)).toEqual(counts(2, 2, 1, 0, [{ name: 'a.json', reason: CHANGED_SINCE_READ }]));
    expect(disk.texts.get('a.json')).toBe(changed);
    expect(disk.texts.get('b.json')).toBe('{"Map":"M","Talk":"","Tutorial":""}');
  });

  it('never writes a level whose editor-only card pool could not be turned into file form', async () => {
    // Without the option lists the tag's cards are unknown, so the pool cannot become weights and would stay under "$PresetPacket".
    useTestResources(null);
    const probabilityPool = '[{"Name":"#t","Probability":50}]';
    const conveyor = `{"Map":"M","PacketBank":{"Method":"Conveyor","ConveyorPreset":{"Packet":${probabilityPool}}}}`;
    const disk: FakeFolder = { entries: [file('c.json'), file('b.json')], texts: new Map([['c.json', conveyor], ['b.json', '{"Map":"M"}']]) };
    const host = installFolder(disk);
    vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(await tidyFolder(FOLDER)).toMatchObject({ ...counts(2, 2, 1, 0), failed: 1, failures: [{ name: 'c.json' }] });
    expect(disk.texts.get('c.json')).toBe(conveyor);
    expect(callsOf(host, 'plugin:fs|write_text_file').map((call) => (call as { path: string }).path)).toEqual(['/levels/b.json']);
  });

  it.each([
    ['a whole number beyond a double', '{"Map":"M","Seed":12345678901234567890}', '12345678901234567890'],
    ['a number beyond the largest double', '{"Map":"M","Scale":1e400}', '1e400'],
  ])('leaves a level holding %s as it was, counted as failed', async (_, text, literal) => {
    const disk: FakeFolder = { entries: [file('big.json'), file('b.json')], texts: new Map([['big.json', text], ['b.json', '{"Map":"M"}']]) };
    installFolder(disk);
    expect(await tidyFolder(FOLDER)).toEqual(counts(2, 2, 1, 0, [{ name: 'big.json', reason: `数字 ${literal} 无法无损写回` }]));
    expect(disk.texts.get('big.json')).toBe(text);
  });

  it('joins the names as the host joins the folder and a name, asking it once', async () => {
    const disk: FakeFolder = { entries: [file('a.json'), file('b.json')], texts: new Map([['a.json', '{"Map":"M"}'], ['b.json', '{"Map":"M"}']]) };
    const host = installFolder(disk);
    await tidyFolder(`${FOLDER}/`);
    expect(callsOf(host, 'plugin:path|join')).toHaveLength(1);
    expect(callsOf(host, 'plugin:fs|read_text_file')).toEqual([{ path: '/levels/a.json' }, { path: '/levels/b.json' }]);
  });

  it.each([
    ['listed', 'plugin:fs|read_dir'],
    ['joined to a name', 'plugin:path|join'],
  ])('rejects, reading nothing, when the folder cannot be %s', async (_, command) => {
    const host = installFolder({ entries: [file('a.json')], texts: new Map([['a.json', '{"Map":"M"}']]) });
    const answer = host.getMockImplementation()!;
    host.mockImplementation(async (cmd, args) => (cmd === command ? Promise.reject('forbidden path: /levels') : answer(cmd, args)));
    await expect(tidyFolder(FOLDER)).rejects.toBe('forbidden path: /levels');
    expect(callsOf(host, 'plugin:fs|read_text_file')).toEqual([]);
  });
});

describe('tidySummary', () => {
  it.each([
    [counts(5, 4, 4, 1), '批量字段排序整理完成：JSON 5 个，关卡 4 个，写入 4 个，跳过 1 个，失败 0 个'],
    [
      counts(5, 4, 2, 1, [
        { name: 'a.json', reason: 'Permission denied' },
        { name: 'b.json', reason: '数字 1e400 无法无损写回' },
      ]),
      '批量字段排序整理完成：JSON 5 个，关卡 4 个，写入 2 个，跳过 1 个，失败 2 个。失败的文件：a.json（Permission denied）；b.json（数字 1e400 无法无损写回）',
    ],
  ])('names every count and every failed file with its reason', (given, summary) => {
    expect(tidySummary(given)).toBe(summary);
  });
});
