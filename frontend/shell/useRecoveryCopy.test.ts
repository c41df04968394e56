import { beforeEach, describe, expect, it, vi } from 'vitest';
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
    await useRecoveryCopy().restoreRecoveryCopy(Promise.resolve(JSON.stringify({ ...copy, inexactNumbers })));
    expect(contextManager.context).toMatchObject({ data: copy.data, filePath: '/levels/a.json', inexactNumbers: inexactNumbers ?? [] });
  });
});
