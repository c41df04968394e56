import { flushPromises, mount } from '@vue/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { contextManager } from '../document/ContextManager';
import { fileManager } from '../document/FileManager';
import App from './App.vue';
import { installFakeHost, type CommandAnswer } from '../testing/fakeHost';
import { resetStore } from '../testing/resetStore';

// The other pages' chunks are not preloaded here: a preload still running when a test file ends
// would outlive its window.
vi.mock('./pages', async (importOriginal) => ({ ...(await importOriginal<typeof import('./pages')>()), preloadPages: () => Promise.resolve() }));

/** The start page's chunk loads for real: on a busy machine that can take a while. */

afterEach(() => {
  vi.restoreAllMocks();
  delete window.hostBridge;
  document.body.innerHTML = '';
});

/** Whether the webview would show its own context menu. */
function contextMenuShown(): boolean {
  return document.dispatchEvent(new MouseEvent('contextmenu', { cancelable: true }));
}

function ctrlS(): boolean {
  const event = new KeyboardEvent('keydown', { key: 's', ctrlKey: true, cancelable: true });
  document.dispatchEvent(event);
  return event.defaultPrevented;
}

/** A command whose answer the test gives later, to every call so far; `asked` tells whether it was called. */
function heldAnswer(value: unknown) {
  const waiting: (() => void)[] = [];
  const held = { asked: false, answer: () => waiting.splice(0).forEach((resolve) => resolve()) };
  const command: CommandAnswer = () =>
    new Promise((resolve) => {
      held.asked = true;
      waiting.push(() => resolve(value));
    });
  return { held, command };
}

function mountApp(answers: Record<string, CommandAnswer>) {
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
  installFakeHost({
    load_config_snapshot: () => null,
    load_user_config: () => ({ recentFiles: ['/a.json'] }),
    save_user_config: () => null,
    load_options: () => ({ onlineServiceBaseUrl: 'https://updates.example' }),
    load_default_data: () => ({}),
    load_templates: () => ({}),
    http_request: () => new Promise<string>(() => undefined),
    'bridge|take_recovery_copy': () => null,
    ...answers,
  });
  return mount(App, { attachTo: document.body });
}

describe('App', () => {
  it('handles Ctrl+S as soon as it is mounted, while the version check still waits', async () => {
    const save = vi.spyOn(fileManager, 'saveCurrentFile').mockResolvedValue(null);
    contextManager.context.hasChanges = true;
    const wrapper = mountApp({});
    expect(ctrlS()).toBe(true);
    await flushPromises();
    expect(save).toHaveBeenCalledTimes(1);
    expect(wrapper.find('.file-title').text()).toBe('未命名文件 *');
    await vi.waitFor(() => expect(wrapper.attributes('data-ready')).toBe('true'));
    expect(contextMenuShown()).toBe(false);
    wrapper.unmount();
    expect(ctrlS()).toBe(false);
    expect(contextMenuShown()).toBe(true);
  });

  it('loads the snapshot and the recent files together, and is ready once both answered and the start page is drawn', async () => {
    const snapshot = heldAnswer({ fileName: 'a.json', filePath: '/a.json', data: {} });
    const userConfig = heldAnswer({ recentFiles: ['/a.json'] });
    const wrapper = mountApp({ load_config_snapshot: snapshot.command, load_user_config: userConfig.command });
    await flushPromises();
    expect([snapshot.held.asked, userConfig.held.asked]).toEqual([true, true]);
    expect(wrapper.attributes('data-ready')).toBeUndefined();

    await vi.waitFor(() => expect(wrapper.find('[data-page="basic"]').exists()).toBe(true));
    expect(wrapper.attributes('data-ready')).toBeUndefined();
    snapshot.held.answer();
    userConfig.held.answer();
    await vi.waitFor(() => expect(wrapper.attributes('data-ready')).toBe('true'));
    expect(wrapper.find('.snapshot-restore').classes()).not.toContain('disabled');
    wrapper.unmount();
  });

  it('brings back the unsaved document the host kept for the window, still unsaved', async () => {
    await resetStore();
    const kept = { data: { LevelName: '未保存' }, fileName: 'a.json', filePath: '/d/a.json', hasChanges: true, loading: false };
    // The host hears that the edits are back only once the document holds them and the close
    // guard stands: until then it guards closing itself.
    const whenHeard: unknown[] = [];
    const wrapper = mountApp({
      'bridge|take_recovery_copy': () => ({ copy: JSON.stringify(kept) }),
      'bridge|recovery_copy_restored': () => {
        whenHeard.push([contextManager.context.hasChanges, typeof window.hostBridge?.closeRequestedListener]);
        return null;
      },
    });
    await flushPromises();
    // The shown page may have filled its defaults by now, depending on when its chunk arrived.
    expect(contextManager.context.data).toMatchObject({ LevelName: '未保存' });
    expect(contextManager.context.filePath).toBe('/d/a.json');
    expect(wrapper.find('.file-title').text()).toBe('a.json *');
    expect(whenHeard).toEqual([[true, 'function']]);
    wrapper.unmount();
  });

  it('tells the host of no copy brought back when it kept none', async () => {
    const restored = vi.fn(() => null);
    const wrapper = mountApp({ 'bridge|recovery_copy_restored': restored });
    await vi.waitFor(() => expect(wrapper.attributes('data-ready')).toBe('true'));
    expect(restored).not.toHaveBeenCalled();
    wrapper.unmount();
  });

  it('shows the whole file name as the title of the cut one', async () => {
    contextManager.context.fileName = `${'很长的关卡文件名'.repeat(20)}.json`;
    contextManager.context.hasChanges = false;
    const wrapper = mountApp({});
    await flushPromises();
    expect(wrapper.find('.file-title').attributes('title')).toBe(contextManager.context.fileName);
    wrapper.unmount();
  });
});
