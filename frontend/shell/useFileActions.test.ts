import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { contextManager } from '../document/ContextManager';
import { fileManager } from '../document/FileManager';
import { useFileActions } from './useFileActions';

vi.mock('../common/message', () => ({ showMessage: vi.fn() }));

beforeEach(() => {
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
  // The window shows another document by the time the write ends (one restored meanwhile).
  contextManager.updateFileInfo('b.json', '/docs/b.json');
});
afterEach(() => vi.restoreAllMocks());

describe('the recent files after a save', () => {
  it.each([
    ['a save', 'saveFile', 'saveCurrentFile', '/docs/a.json'],
    ['a save as', 'saveFileAs', 'saveAsNewFile', '/docs/fork.json'],
  ] as const)('name the file %s wrote, not the document shown when it ended', async (_case, action, method, written) => {
    vi.spyOn(fileManager, method).mockResolvedValue(written);
    const recent = { addRecentFile: vi.fn().mockResolvedValue(undefined), removeRecentFile: vi.fn() };
    await useFileActions(recent)[action]();
    expect(recent.addRecentFile.mock.calls).toEqual([[written]]);
  });

  it('take nothing when the user cancelled', async () => {
    vi.spyOn(fileManager, 'saveAsNewFile').mockResolvedValue(null);
    const recent = { addRecentFile: vi.fn(), removeRecentFile: vi.fn() };
    await useFileActions(recent).saveFileAs();
    expect(recent.addRecentFile).not.toHaveBeenCalled();
  });
});
