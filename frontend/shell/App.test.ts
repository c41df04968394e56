import { flushPromises, mount } from '@vue/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { contextManager } from '../document/ContextManager';
import { fileManager } from '../document/FileManager';
import App from './App.vue';
import { installFakeHost } from '../testing/fakeHost';

afterEach(() => {
  vi.restoreAllMocks();
  delete window.hostBridge;
  document.body.innerHTML = '';
});

function ctrlS(): boolean {
  const event = new KeyboardEvent('keydown', { key: 's', ctrlKey: true, cancelable: true });
  document.dispatchEvent(event);
  return event.defaultPrevented;
}

describe('App', () => {
  it('handles the shortcuts only once the automatic version check has ended', async () => {
    vi.spyOn(console, 'log').mockImplementation(() => undefined);
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    let answerService: (text: string) => void = () => undefined;
    installFakeHost({
      load_config_snapshot: () => null,
      load_user_config: () => ({ recentFiles: ['/a.json'] }),
      save_user_config: () => null,
      load_options: () => ({ onlineServiceBaseUrl: 'https://updates.example' }),
      load_default_data: () => ({}),
      load_templates: () => ({}),
      http_request: () => new Promise<string>((resolve) => (answerService = resolve)),
    });
    const save = vi.spyOn(fileManager, 'saveCurrentFile').mockResolvedValue(false);
    contextManager.context.hasChanges = true;
    const wrapper = mount(App, { attachTo: document.body });
    await flushPromises();
    expect(wrapper.find('.file-title').text()).toBe('未命名文件 *');
    expect(ctrlS()).toBe(false);
    expect(wrapper.attributes('data-ready')).toBeUndefined();

    answerService('{}');
    await flushPromises();
    expect(wrapper.attributes('data-ready')).toBe('true');
    expect(ctrlS()).toBe(true);
    expect(save).toHaveBeenCalledTimes(1);
    wrapper.unmount();
  });
});
