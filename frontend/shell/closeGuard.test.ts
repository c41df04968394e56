import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { contextManager } from '../document/ContextManager';
import { fileManager, type SavePromptResult } from '../document/FileManager';
import { guardClose } from './closeGuard';
import { callsOf, installFakeHost } from '../testing/fakeHost';

function closeRequest() {
  let prevented = false;
  return {
    preventDefault: () => {
      prevented = true;
    },
    get defaultPrevented() {
      return prevented;
    },
  };
}

beforeEach(() => {
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
});

afterEach(() => {
  vi.restoreAllMocks();
  delete window.hostBridge;
});

describe('guardClose', () => {
  it('lets the window close without unsaved changes, asking nothing', async () => {
    const prompt = vi.spyOn(fileManager, 'showSaveConfirmDialog');
    contextManager.context.hasChanges = false;
    const event = closeRequest();
    await guardClose(event);
    expect(event.defaultPrevented).toBe(false);
    expect(prompt).not.toHaveBeenCalled();
  });

  it.each<[SavePromptResult, boolean, boolean]>([
    [true, true, false],
    ['dontSave', true, false],
    [false, false, true],
  ])('answer %j: closes again %s, changes kept %s', async (answer, closesAgain, changesKept) => {
    const invoke = installFakeHost({ 'plugin:window|close': () => null });
    vi.spyOn(fileManager, 'showSaveConfirmDialog').mockImplementation(async (action) => {
      expect(action).toBe('关闭窗口');
      if (answer === true) contextManager.resetChanges();
      return answer;
    });
    contextManager.context.hasChanges = true;
    const event = closeRequest();
    await guardClose(event);
    expect(event.defaultPrevented).toBe(true);
    expect(callsOf(invoke, 'plugin:window|close')).toHaveLength(closesAgain ? 1 : 0);
    expect(contextManager.context.hasChanges).toBe(changesKept);
  });

  it('asks again when the document saved through the prompt was replaced while it was written, and stays on Cancel', async () => {
    const invoke = installFakeHost({ 'plugin:window|close': () => null });
    const prompt = vi
      .spyOn(fileManager, 'showSaveConfirmDialog')
      .mockImplementationOnce(async () => {
        // Another document, unsaved, took the saved one's place before the save ended.
        await contextManager.mergeData({ LevelName: 'B' }, true, { skipHook: true });
        return true;
      })
      .mockResolvedValueOnce(false);
    contextManager.context.hasChanges = true;
    await guardClose(closeRequest());
    expect(prompt).toHaveBeenCalledTimes(2);
    expect(callsOf(invoke, 'plugin:window|close')).toHaveLength(0);
    expect(contextManager.context).toMatchObject({ data: { LevelName: 'B' }, hasChanges: true });
  });
});
