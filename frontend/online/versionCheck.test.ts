import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { callsOf, installFakeHost, type CommandAnswer } from '../testing/fakeHost';
import { versionCheckValue } from './versionText';
import { ANDROID_PRODUCT_ID, checkForUpdate, DESKTOP_PRODUCT_ID } from './versionCheck';

const BASE = 'https://updates.example';
const current = [0, 14, 0, 3];

function entry(version: unknown[], url = 'https://dl.example/v') {
  return { version, url, base64: versionCheckValue(version, url), message: 'notes' };
}

let fetchMock: ReturnType<typeof vi.fn>;

function host(relay: CommandAnswer, userConfig: unknown = {}) {
  return installFakeHost({
    load_options: () => ({ onlineServiceBaseUrl: BASE }),
    load_default_data: () => ({}),
    load_templates: () => ({}),
    load_user_config: () => userConfig,
    http_request: relay,
  });
}

function fetchAnswers(body: unknown) {
  fetchMock.mockResolvedValue(new Response(JSON.stringify(body), { status: 500 }));
}

beforeEach(() => {
  fetchMock = vi.fn();
  vi.stubGlobal('fetch', fetchMock);
});

afterEach(() => {
  vi.unstubAllGlobals();
  delete window.hostBridge;
});

describe('checkForUpdate', () => {
  it('asks the relay for the newest version and compares it', async () => {
    const invoke = host(() => JSON.stringify({ [DESKTOP_PRODUCT_ID]: entry([0, 15, 0, 0]) }));
    const result = await checkForUpdate({ currentVersions: current });
    expect(result).toEqual({
      skipped: false,
      needUpdate: true,
      builderInfo: entry([0, 15, 0, 0]),
      versionString: '0.15',
    });
    expect(callsOf(invoke, 'http_request')).toEqual([{ url: `${BASE}/new_version`, method: 'GET' }]);
  });

  it('reads the Android entry for an Android webview', async () => {
    host(() => JSON.stringify({ [ANDROID_PRODUCT_ID]: entry([0, 14, 0, 3]) }));
    const result = await checkForUpdate({ currentVersions: current, isAndroidEnv: true });
    expect(result).toMatchObject({ skipped: false, needUpdate: false, versionString: '0.14.0.3' });
  });

  it('skips an automatic check while postponed, without a request', async () => {
    const later = new Date(Date.now() + 60_000).toISOString();
    const invoke = host(() => '{}', { skipUpdateUntil: later });
    expect(await checkForUpdate({ currentVersions: current })).toEqual({ skipped: true, needUpdate: false });
    expect(callsOf(invoke, 'http_request')).toHaveLength(0);

    const answer = JSON.stringify({ [DESKTOP_PRODUCT_ID]: entry([0, 15]) });
    host(() => answer, { skipUpdateUntil: later });
    expect(await checkForUpdate({ currentVersions: current, manual: true })).toMatchObject({ needUpdate: true });
  });

  // Each case: what the relay does, the automatic outcome, and whether a manual check asks fetch.
  it.each([
    ['the relay rejects', () => Promise.reject('HTTP请求失败: connection refused'), 'HTTP请求失败: connection refused', 1],
    ['the answer is not JSON', () => '<html>502</html>', SyntaxError, 1],
    ['the answer is null', () => 'null', TypeError, 1],
    ['the entry is missing', () => JSON.stringify({ other: 1 }), '版本信息格式错误', 0],
    ['the answer is a list', () => '[1]', '版本信息格式错误', 0],
  ])('when %s', async (_, relay, automaticFailure, fetchCalls) => {
    fetchAnswers({ [DESKTOP_PRODUCT_ID]: entry([0, 15]) });
    const invoke = host(relay);
    const automatic = checkForUpdate({ currentVersions: current });
    if (typeof automaticFailure === 'string' && automaticFailure.startsWith('HTTP')) {
      await expect(automatic).rejects.toBe(automaticFailure);
    } else {
      await expect(automatic).rejects.toThrow(automaticFailure as string | typeof Error);
    }
    expect(fetchMock).not.toHaveBeenCalled();

    const manual = checkForUpdate({ currentVersions: current, manual: true });
    if (fetchCalls) await expect(manual).resolves.toMatchObject({ needUpdate: true, versionString: '0.15' });
    else await expect(manual).rejects.toThrow('版本信息格式错误');
    expect(fetchMock).toHaveBeenCalledTimes(fetchCalls);
    if (fetchCalls) expect(fetchMock).toHaveBeenCalledWith(`${BASE}/new_version`, { method: 'GET' });
    expect(callsOf(invoke, 'http_request')).toHaveLength(2);
  });

  it('rejects with the second attempt’s failure, without a third', async () => {
    host(() => Promise.reject('HTTP请求失败: timeout'));
    fetchMock.mockRejectedValue(new TypeError('Load failed'));
    await expect(checkForUpdate({ currentVersions: current, manual: true })).rejects.toThrow('Load failed');
    fetchAnswers(null);
    await expect(checkForUpdate({ currentVersions: current, manual: true })).rejects.toThrow(TypeError);
    expect(fetchMock).toHaveBeenCalledTimes(2);
  });

  it.each([
    ['a missing url', { version: [0, 15], base64: 'x' }, '版本信息格式错误'],
    ['version 0', { version: 0, url: 'u', base64: 'x' }, '版本信息格式错误'],
    ['an empty version text', { version: '', url: 'u', base64: 'x' }, '版本信息格式错误'],
    ['a wrong check value', { ...entry([0, 15]), base64: 'AAAA' }, '版本信息校验失败'],
    ['a check value without its padding', { ...entry([0, 15], 'a'), base64: 'MC4xNWE' }, '版本信息校验失败'],
    ['a version text', { version: '0.15', url: 'u', base64: 'x' }, TypeError],
  ])('rejects an entry with %s', async (_, info, failure) => {
    host(() => JSON.stringify({ [DESKTOP_PRODUCT_ID]: info }));
    await expect(checkForUpdate({ currentVersions: current })).rejects.toThrow(failure);
  });

  it('accepts an empty version list as no newer version', async () => {
    host(() => JSON.stringify({ [DESKTOP_PRODUCT_ID]: entry([]) }));
    expect(await checkForUpdate({ currentVersions: current })).toMatchObject({ needUpdate: false, versionString: '' });
  });
});
