import { afterEach, describe, expect, it, vi } from 'vitest';
import type { DocumentContext } from '../document/types';
import { nextTask } from '../common/scheduling';
import { createRecoveryWriter, readRecoveryCopy, RECOVERY_INTERVAL_MS } from './recoveryCopy';

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const store = (data: Record<string, unknown>): DocumentContext => ({
  data,
  fileName: 'a.json',
  filePath: '/d/a.json',
  hasChanges: true,
  loading: false,
});

describe('createRecoveryWriter', () => {
  it('keeps the store while changed, only when its version moved, and nothing once saved', async () => {
    vi.useFakeTimers();
    const state = { changed: false, store: store({ LevelName: 'a' }), revision: 0 };
    const keep = vi.fn().mockResolvedValue(null);
    const kept = () => keep.mock.calls.map(([copy]) => (copy === null ? null : copy.join('')));
    const read = vi.fn(() => state.store);
    const writer = createRecoveryWriter({
      hasChanges: () => state.changed,
      version: () => `${state.revision}:${JSON.stringify(state.store.data)}`,
      state: () => ({ revision: state.revision, identity: 0 }),
      store: read,
      keep,
    });
    writer.start();
    await vi.advanceTimersByTimeAsync(RECOVERY_INTERVAL_MS);
    expect(keep).not.toHaveBeenCalled();
    state.changed = true;
    await vi.advanceTimersByTimeAsync(RECOVERY_INTERVAL_MS * 3);
    expect(kept()).toEqual([JSON.stringify(state.store)]);
    // An unchanged version is not copied again.
    expect(read).toHaveBeenCalledTimes(1);
    state.store = store({ LevelName: 'b' });
    await vi.advanceTimersByTimeAsync(RECOVERY_INTERVAL_MS);
    expect(read).toHaveBeenCalledTimes(2);
    state.changed = false;
    await vi.advanceTimersByTimeAsync(RECOVERY_INTERVAL_MS * 2);
    expect(kept().slice(1)).toEqual([JSON.stringify(state.store), null]);
    writer.stop();
    state.changed = true;
    await vi.advanceTimersByTimeAsync(RECOVERY_INTERVAL_MS * 2);
    expect(keep).toHaveBeenCalledTimes(3);
  });

  it('starts no hand-over while the last one is still going', async () => {
    vi.useFakeTimers();
    let version = 1;
    let taken: () => void = () => undefined;
    const keep = vi.fn(() => new Promise((resolve) => (taken = () => resolve(null))));
    const writer = createRecoveryWriter({
      hasChanges: () => true,
      version: () => String(version),
      state: () => ({ revision: version, identity: 0 }),
      store: () => store({ LevelName: String(version) }),
      keep,
    });
    writer.start();
    await vi.advanceTimersByTimeAsync(RECOVERY_INTERVAL_MS);
    version = 2;
    await vi.advanceTimersByTimeAsync(RECOVERY_INTERVAL_MS * 3);
    expect(keep).toHaveBeenCalledTimes(1);
    taken();
    await vi.advanceTimersByTimeAsync(RECOVERY_INTERVAL_MS);
    expect(keep).toHaveBeenCalledTimes(2);
    writer.stop();
  });

  it('hands over a copy taken before an edit made while it was written, and the edit with the next tick', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'setInterval'] });
    // Every slice of the writing runs out at once: the writer pauses after each part.
    let clock = 0;
    vi.spyOn(performance, 'now').mockImplementation(() => (clock += 10));
    const packets = (name: string) => Array.from({ length: 3000 }, (_, at) => ({ GridPos: [1, 1], Name: `${name}${at}` }));
    let revision = 1;
    let current = store({ PreSpawn: { Packet: packets('a') } });
    const taken: string[] = [];
    // Each copy is made at once; an edit lands during every writing, as with a user typing on.
    const keep = vi.fn().mockResolvedValue(null);
    const writer = createRecoveryWriter({
      hasChanges: () => true,
      version: () => String(revision),
      state: () => ({ revision: revision, identity: 0 }),
      store: () => {
        const copy = current;
        taken.push(JSON.stringify(copy));
        queueMicrotask(() => {
          revision++;
          current = store({ PreSpawn: { Packet: packets(`r${revision}`) } });
        });
        return copy;
      },
      keep,
    });
    writer.start();
    await vi.advanceTimersByTimeAsync(RECOVERY_INTERVAL_MS);
    await vi.waitFor(() => expect(keep).toHaveBeenCalledTimes(1));
    await vi.advanceTimersByTimeAsync(RECOVERY_INTERVAL_MS);
    await vi.waitFor(() => expect(keep).toHaveBeenCalledTimes(2));
    writer.stop();
    expect(keep.mock.calls.map(([copy]) => copy.join('') === taken.shift())).toEqual([true, true]);
    expect(revision).toBe(3);
  });

  it('lets the host\'s copy go at once, after one already handed over and instead of one still being written', async () => {
    let clock = 0;
    vi.spyOn(performance, 'now').mockImplementation(() => (clock += 10));
    const level = { PreSpawn: { Packet: Array.from({ length: 3000 }, (_, at) => ({ GridPos: [1, 1], Name: `a${at}` })) } };
    let revision = 1;
    // The first copy is taken in only when the test says so.
    let handOver: (() => void) | undefined;
    const keep = vi.fn((copy: readonly string[] | null) =>
      copy === null || handOver ? Promise.resolve(null) : new Promise((resolve) => (handOver = () => resolve(null))),
    );
    const writer = createRecoveryWriter({
      hasChanges: () => true,
      version: () => String(revision),
      state: () => ({ revision: revision, identity: 0 }),
      store: () => store(level),
      keep,
    });

    // Let go while the host takes a copy in: it drops it after taking it.
    const first = writer.tick();
    while (keep.mock.calls.length === 0) await nextTask();
    writer.letGo();
    expect(keep).toHaveBeenLastCalledWith(null);
    handOver!();
    await first;

    // Let go while a copy is still being written: that copy is never handed over.
    revision = 2;
    const second = writer.tick();
    await nextTask();
    expect(keep).toHaveBeenCalledTimes(2);
    writer.letGo();
    await second;
    expect(keep.mock.calls.map(([copy]) => copy && 'copy')).toEqual(['copy', null, null]);

    // The next tick hands over the document now open.
    await writer.tick();
    expect(keep).toHaveBeenCalledTimes(4);
  });

  it('tells the host to let go only when it may hold a copy', async () => {
    let changed = true;
    const keep = vi.fn().mockResolvedValue(null);
    const writer = createRecoveryWriter({ hasChanges: () => changed, version: () => '1', state: () => ({ revision: 1, identity: 0 }), store: () => store({}), keep });
    // A reloaded page's host may still hold the copy the page was brought back from.
    writer.letGo();
    writer.letGo();
    await writer.tick();
    changed = false;
    writer.letGo();
    await writer.tick();
    writer.letGo();
    expect(keep.mock.calls.map(([copy]) => copy && 'copy')).toEqual([null, 'copy', null]);
  });

  it('tries again after the host failed to keep it', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    const keep = vi.fn().mockRejectedValueOnce('host bridge unavailable').mockResolvedValue(null);
    const writer = createRecoveryWriter({ hasChanges: () => true, version: () => '1', state: () => ({ revision: 1, identity: 0 }), store: () => store({}), keep });
    await writer.tick();
    await writer.tick();
    await writer.tick();
    expect(console.warn).toHaveBeenCalledWith('保存恢复副本失败（已忽略）:', 'host bridge unavailable');
    expect(keep).toHaveBeenCalledTimes(2);
  });
  it('sends a let-go the host did not take again with the next tick, until it takes one', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    let changed = true;
    const keep = vi.fn().mockResolvedValue(null);
    const writer = createRecoveryWriter({ hasChanges: () => changed, version: () => '1', state: () => ({ revision: 7, identity: 0 }), store: () => store({}), keep });
    await writer.tick();
    expect(keep).toHaveBeenLastCalledWith(['{"data":{},"fileName":"a.json","filePath":"/d/a.json","hasChanges":true,"loading":false}'], { revision: 7, identity: 0 });
    changed = false;
    keep.mockRejectedValueOnce('the host did not answer').mockRejectedValueOnce('nor this time');
    writer.letGo();
    await vi.waitFor(() => expect(console.warn).toHaveBeenCalledTimes(1));
    await writer.tick();
    await writer.tick();
    await writer.tick();
    writer.letGo();
    expect(keep.mock.calls.map(([copy]) => copy && 'copy')).toEqual(['copy', null, null, null]);
  });
});

describe('readRecoveryCopy', () => {
  const kept = store({ LevelName: '中' });
  it.each([
    ['a kept store', { copy: JSON.stringify(kept) }, kept],
    ['a store without a path', { copy: JSON.stringify({ ...kept, filePath: 3 }) }, { ...kept, filePath: null }],
    [
      'a store whose document a save wrote elsewhere',
      { copy: JSON.stringify(kept), savedTo: '/d/fork.json' },
      { ...kept, fileName: 'fork.json', filePath: '/d/fork.json' },
    ],
    ['nothing kept', null, null],
    ['a bare text', JSON.stringify(kept), null],
    ['a text that is not JSON', { copy: '{' }, null],
    ['a store without data', { copy: JSON.stringify({ ...kept, data: [] }) }, null],
    ['a store without a file name', { copy: JSON.stringify({ ...kept, fileName: null }) }, null],
  ])('%s', (_name, answer, expected) => {
    expect(readRecoveryCopy(answer)).toEqual(expected);
  });
});
