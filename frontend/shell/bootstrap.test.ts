import { localeContextKey } from 'element-plus';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { defineComponent, h, inject } from 'vue';
import { contextManager } from '../document/ContextManager';
import { bootstrap } from './bootstrap';
import { desktopReadsKey } from './desktopReads';
import { installFakeHost, type CommandAnswer } from '../testing/fakeHost';

// Stand-ins for the two layouts: each names itself, shows the injected platform flag and whether
// it was handed the desktop reads.
function layoutStub(name: string) {
  return {
    default: defineComponent({
      setup: () => () =>
        h(
          'div',
          { id: 'layout', lang: inject(localeContextKey)?.value?.name, 'data-reads': String(inject(desktopReadsKey, null) !== null) },
          `${name}:${String(inject('isMobilePlatform'))}`,
        ),
    }),
  };
}
vi.mock('./App.vue', () => layoutStub('desktop'));
vi.mock('./AppM.vue', () => layoutStub('mobile'));

const resources: Record<string, CommandAnswer> = {
  load_options: () => ({}),
  load_default_data: () => ({ LevelName: 'default' }),
  load_templates: () => ({}),
};

beforeEach(() => {
  document.body.innerHTML = '<div id="app"></div>';
  for (const level of ['log', 'warn', 'error'] as const) vi.spyOn(console, level).mockImplementation(() => undefined);
});

afterEach(() => {
  vi.restoreAllMocks();
  delete window.hostBridge;
  window.history.replaceState(null, '', '/');
});

describe('bootstrap', () => {
  // First: the resource cache keeps a successful load for the rest of the run.
  it('falls back to the desktop layout when the platform cannot be asked, and mounts after a failed start-up', async () => {
    installFakeHost({ get_platform: () => Promise.reject('boom') });
    await bootstrap();
    expect(console.warn).toHaveBeenCalledWith('获取平台信息失败，回退到桌面端:', 'boom');
    expect(console.error).toHaveBeenCalledWith('App initialization failed:', expect.anything());
    expect(document.querySelector('#layout')?.textContent).toBe('desktop:false');
  });

  it.each([
    ['windows', '', 'desktop:false'],
    ['windows', '?mobile=1', 'mobile:true'],
    ['windows', '?mobile=true', 'desktop:false'],
    ['android', '?mobile=0', 'mobile:true'],
  ])('platform %s with %j mounts %s', async (platform, search, shown) => {
    window.history.replaceState(null, '', `/index.html${search}`);
    installFakeHost({ ...resources, get_platform: () => platform });
    await bootstrap();
    expect(document.querySelector('#layout')?.textContent).toBe(shown);
    // What the desktop layout reads from the host is asked for before it mounts.
    expect(document.querySelector('#layout')?.getAttribute('data-reads')).toBe(String(shown.startsWith('desktop')));
    expect(document.querySelector('#layout')?.getAttribute('lang')).toBe('zh-cn');
    expect(contextManager.context).toMatchObject({ fileName: '未命名文件', hasChanges: false });
    expect(contextManager.context.data.LevelName).toBe('default');
  });
});
