import { describe, expect, it, vi } from 'vitest';
import { readTemplatesAhead } from './templateReadAhead';
import { createTemplateStore, NOT_A_LIST, type HostCall } from './templateStore';

function host(load: () => Promise<unknown>) {
  const saved: unknown[] = [];
  const call = vi.fn<HostCall>((cmd, args) => {
    if (cmd === 'load_zombie_distribution_templates') return load();
    saved.push(args?.templates);
    return Promise.resolve(null);
  });
  return { call, saved };
}

/** One file on a host whose write finishes when told. */
function sharedFile() {
  let file: unknown = [{ id: 'old' }];
  let finishWrite: () => void = () => undefined;
  const call = vi.fn<HostCall>((cmd, args) => {
    if (cmd === 'load_zombie_distribution_templates') return Promise.resolve(file);
    return new Promise((resolve) => (finishWrite = () => resolve((file = args?.templates))));
  });
  const readAhead = () => readTemplatesAhead(async (cmd) => [JSON.stringify(await call(cmd))]);
  return { call, readAhead, finishWrite: () => finishWrite() };
}

describe('template store', () => {
  it('reads and writes the list', async () => {
    const { call, saved } = host(() => Promise.resolve([{ id: '1' }]));
    const store = createTemplateStore(call);
    expect(await store.load()).toEqual([{ id: '1' }]);
    await store.save([{ id: '2' }]);
    expect(saved).toEqual([[{ id: '2' }]]);
  });

  it('refuses to write over a file it could not read, with the reason, until it reads again', async () => {
    let answer: () => Promise<unknown> = () => Promise.reject('解析模板文件失败: bad');
    const { call, saved } = host(() => answer());
    const store = createTemplateStore(call);
    await expect(store.load()).rejects.toBe('解析模板文件失败: bad');
    await expect(store.save([])).rejects.toBe('解析模板文件失败: bad');
    expect(saved).toEqual([]);
    answer = () => Promise.resolve([]);
    await store.load();
    await store.save([{ id: '3' }]);
    expect(saved).toEqual([[{ id: '3' }]]);
  });

  it.each([{}, 5, 'text', true])('keeps a file holding %j, which is no list: nothing is written over it', async (value) => {
    const { call, saved } = host(() => Promise.resolve(value));
    const store = createTemplateStore(call);
    await expect(store.load()).rejects.toBe(NOT_A_LIST);
    await expect(store.save([{ id: '5' }])).rejects.toBe(NOT_A_LIST);
    expect(saved).toEqual([]);
  });

  it('a write waits for the read in progress', async () => {
    let fail: (reason: unknown) => void = () => undefined;
    const { call, saved } = host(() => new Promise((_, reject) => (fail = reject)));
    const store = createTemplateStore(call);
    const reading = store.load().catch(() => undefined);
    const writing = store.save([{ id: '4' }]);
    fail('读取模板文件失败: busy');
    await reading;
    await expect(writing).rejects.toBe('读取模板文件失败: busy');
    expect(saved).toEqual([]);
  });

  it('a read waits for the writes asked for before it, and reads what they wrote', async () => {
    let file: unknown = [];
    const asked: string[] = [];
    let finishWrite: () => void = () => undefined;
    const call = vi.fn<HostCall>((cmd, args) => {
      asked.push(cmd);
      if (cmd === 'load_zombie_distribution_templates') return Promise.resolve(file);
      return new Promise((resolve) => (finishWrite = () => resolve((file = args?.templates))));
    });
    const store = createTemplateStore(call);
    await store.load();
    const writing = store.save([{ id: 'new' }]);
    const reading = store.load();
    await vi.waitFor(() => expect(asked).toEqual(['load_zombie_distribution_templates', 'save_zombie_distribution_templates']));
    finishWrite();
    await writing;
    expect(await reading).toEqual([{ id: 'new' }]);
    expect(asked).toHaveLength(3);
  });

  it.each([1, 2])('writes reach the host in the order they were asked for, from %i store(s)', async (stores) => {
    const { call, saved } = host(() => Promise.resolve([]));
    const [first, second = first] = Array.from({ length: stores }, () => createTemplateStore(call));
    const long = Array.from({ length: 2000 }, (_, id) => ({ id: String(id), zombiePool: [{ zombie: 'A', count: 1 }] }));
    await Promise.all([first.save(long), second.save([{ id: 'after' }])]);
    expect(saved).toEqual([long, [{ id: 'after' }]]);
  });

  it('takes the text read ahead when the tool was asked for, once', async () => {
    const { call } = host(() => Promise.resolve([{ id: 'now' }]));
    readTemplatesAhead(() => Promise.resolve(['[{"id":"ahead"}]']));
    readTemplatesAhead(() => Promise.resolve(['[{"id":"again"}]']));
    const store = createTemplateStore(call);
    expect(await store.load()).toEqual([{ id: 'ahead' }]);
    expect(await store.load()).toEqual([{ id: 'now' }]);
  });

  it.each([
    ['reads itself', undefined],
    ['takes a read started ahead while the write is pending', 'after the write'],
    ['takes a read started ahead before the write was asked for', 'before the write'],
  ] as const)('a second store that %s lists what the first one is writing', async (_case, readAhead) => {
    const file = sharedFile();
    const [first, second] = [createTemplateStore(file.call), createTemplateStore(file.call)];
    await first.load();
    if (readAhead === 'before the write') file.readAhead();
    const writing = first.save([{ id: 'old' }, { id: 'newer' }]);
    if (readAhead === 'after the write') file.readAhead();
    const reading = second.load();
    await vi.waitFor(() => expect(file.call).toHaveBeenCalledWith('save_zombie_distribution_templates', expect.anything()));
    file.finishWrite();
    await writing;
    expect(await reading).toEqual([{ id: 'old' }, { id: 'newer' }]);
  });
});
