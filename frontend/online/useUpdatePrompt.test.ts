import { ElMessage } from 'element-plus';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { callsOf, installFakeHost } from '../testing/fakeHost';
import { useUpdatePrompt } from './useUpdatePrompt';
import { DESKTOP_PRODUCT_ID } from './versionCheck';
import { versionCheckValue } from './versionText';

const newer = { version: [0, 15], url: 'https://dl.example/v', base64: versionCheckValue([0, 15], 'https://dl.example/v') };

const offerNewer = () => JSON.stringify({ [DESKTOP_PRODUCT_ID]: newer });

function host(userConfig: () => unknown = () => ({ recentFiles: ['/a.json'] }), relay: () => unknown = offerNewer) {
  return installFakeHost({
    load_options: () => ({ onlineServiceBaseUrl: 'https://updates.example' }),
    load_default_data: () => ({}),
    load_templates: () => ({}),
    load_user_config: userConfig,
    save_user_config: () => null,
    http_request: relay,
    'plugin:opener|open_url': () => null,
  });
}

const messages = { success: vi.fn(), error: vi.fn(), info: vi.fn() };

beforeEach(() => {
  for (const [kind, spy] of Object.entries(messages)) {
    vi.spyOn(ElMessage, kind as keyof typeof messages).mockImplementation(spy as never);
  }
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
});

afterEach(() => {
  vi.restoreAllMocks();
  for (const spy of Object.values(messages)) spy.mockReset();
  delete window.hostBridge;
});

async function promptWithUpdate(url = newer.url) {
  const prompt = useUpdatePrompt();
  await prompt.checkUpdate();
  prompt.updateInfo.value = { ...prompt.updateInfo.value!, url };
  return prompt;
}

describe('useUpdatePrompt', () => {
  it('opens the dialog with the offered version, message null when absent', async () => {
    host();
    const prompt = useUpdatePrompt();
    await prompt.checkUpdate();
    expect(prompt.updateDialogVisible.value).toBe(true);
    expect(prompt.updateInfo.value).toEqual({ version: [0, 15], url: newer.url, versionString: '0.15', message: null });
  });

  it('hands only web addresses to the opener', async () => {
    const invoke = host();
    for (const url of ['file:///etc/passwd', 'javascript:alert(1)', 'mailto:a@b.c', 'not a url']) {
      const prompt = await promptWithUpdate(url);
      await prompt.openUpdateDownload();
      expect(prompt.updateDialogVisible.value).toBe(true);
    }
    expect(callsOf(invoke, 'plugin:opener|open_url')).toHaveLength(0);
    expect(messages.error).toHaveBeenCalledTimes(4);
    expect(messages.error).toHaveBeenCalledWith('打开链接失败');

    const prompt = await promptWithUpdate();
    await prompt.openUpdateDownload();
    expect(callsOf(invoke, 'plugin:opener|open_url')).toEqual([{ url: newer.url }]);
    expect(prompt.updateDialogVisible.value).toBe(false);
  });

  it('postpones by a day, keeping the other keys', async () => {
    const invoke = host();
    const prompt = await promptWithUpdate();
    await prompt.postponeUpdate();
    const [saved] = callsOf(invoke, 'save_user_config') as { config: Record<string, unknown> }[];
    expect(saved.config.recentFiles).toEqual(['/a.json']);
    expect(saved.config.skipUpdateUntil).toMatch(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
    expect(prompt.updateDialogVisible.value).toBe(false);
  });

  it.each([
    ['cannot be read', () => Promise.reject('读取用户配置失败: bad JSON')],
    ['is a list', () => ['x']],
    ['is a text', () => 'x'],
  ])('never writes over a configuration that %s', async (_, stored) => {
    const invoke = host(stored);
    const prompt = await promptWithUpdate();
    await prompt.postponeUpdate();
    expect(callsOf(invoke, 'save_user_config')).toHaveLength(0);
    expect(console.error).toHaveBeenCalledWith('保存拒绝更新配置失败:', expect.anything());
    expect(prompt.updateDialogVisible.value).toBe(false);
  });

  it('reports a manual failure, stays silent on an automatic one', async () => {
    host(undefined, () => Promise.reject('HTTP请求失败: offline'));
    vi.stubGlobal('fetch', () => Promise.reject(new TypeError('Load failed')));
    const desktop = useUpdatePrompt();
    await desktop.checkUpdate();
    expect(messages.error).not.toHaveBeenCalled();
    await desktop.checkUpdate(true);
    expect(messages.error).toHaveBeenCalledWith('检查更新失败: Load failed');
    vi.unstubAllGlobals();
  });

  it('shows the mobile busy state and the info message around a manual check', async () => {
    host();
    const mobile = useUpdatePrompt({ mobile: true });
    const running = mobile.checkUpdate(true);
    expect(mobile.checkingUpdate.value).toBe(true);
    expect(messages.info).toHaveBeenCalledWith('正在检查更新…');
    await running;
    expect(mobile.checkingUpdate.value).toBe(false);
  });
});
