import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { contextManager } from '../document/ContextManager';
import { resetStore } from '../testing/resetStore';
import { useRecoveryCopy } from './useRecoveryCopy';

vi.mock('../common/message', () => ({ showMessage: vi.fn() }));

const copy = { data: { LevelName: 'kept' }, fileName: 'a.json', filePath: '/levels/a.json', hasChanges: true, loading: false };

beforeEach(async () => {
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
  await resetStore();
  contextManager.context.inexactNumbers = [{ filePath: '/levels/b.json', count: 1, examples: [] }];
});

describe('restoreRecoveryCopy', () => {
  it.each([
    ['the numbers its file holds, so that saving over that file asks', [{ filePath: '/levels/a.json', count: 1, examples: [{ path: 'a', literal: '1e400' }] }]],
    ['none when an older copy names none', undefined],
  ])('brings back %s', async (_what, inexactNumbers) => {
    await useRecoveryCopy().restoreRecoveryCopy(Promise.resolve({ copy: JSON.stringify({ ...copy, inexactNumbers }) }));
    expect(contextManager.context).toMatchObject({ data: copy.data, filePath: '/levels/a.json', inexactNumbers: inexactNumbers ?? [] });
  });
});

describe('the copy the host holds', () => {
  const host = vi.fn();
  const keptCopies = () => host.mock.calls.filter(([cmd]) => cmd === 'bridge|keep_recovery_copy').map(([, args]) => args.copy);

  beforeEach(() => {
    host.mockReset().mockResolvedValue(null);
    window.hostBridge = { invoke: host };
  });
  afterEach(() => {
    delete window.hostBridge;
  });

  it.each([
    ['saved', () => contextManager.resetChanges()],
    ['replaced by another document', () => contextManager.mergeData({ LevelName: 'B' }, true, { skipHook: true })],
  ])('is let go at once when the document is %s, and not when a copy is brought back', async (_what, act) => {
    const recovery = useRecoveryCopy();
    await recovery.restoreRecoveryCopy(Promise.resolve({ copy: JSON.stringify(copy) }));
    recovery.startKeepingRecoveryCopy();
    expect(keptCopies()).toEqual([]);
    await act();
    expect(keptCopies()).toEqual([null]);
    recovery.stopKeepingRecoveryCopy();
  });

  it('is let go when the page cannot read it', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    await useRecoveryCopy().restoreRecoveryCopy(Promise.resolve({ copy: '{"data":' }));
    expect(keptCopies()).toEqual([null]);
    expect(contextManager.context.data).toEqual({});
  });
});
