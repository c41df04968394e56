import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { callsOf, installFakeHost } from '../testing/fakeHost';
import { testOptions, useTestResources } from '../testing/fixtureResources';
import * as service from './dailyLevelsService';

const BASE = 'https://levels.example';
/** What the service answers, by address; a function may throw as the relay does. */
let answers: Record<string, string | (() => string)>;
let host: ReturnType<typeof installFakeHost>;

// The list cache lives as long as the program: every test begins with a forced fetch, which
// replaces whatever an earlier test left there.
beforeEach(() => {
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
  useTestResources({ ...testOptions(), onlineServiceBaseUrl: BASE });
  answers = {};
  host = installFakeHost({
    http_request: (args) => {
      const answer = answers[String(args?.url)];
      if (answer === undefined) throw `HTTP请求失败: no route to ${String(args?.url)}`;
      return typeof answer === 'function' ? answer() : answer;
    },
  });
});

afterEach(() => {
  vi.restoreAllMocks();
  delete window.hostBridge;
});

const listRequests = () => callsOf(host, 'http_request').filter((args) => (args as { url: string }).url.endsWith('/get_daily_levels'));

describe('fetchDailyLevels', () => {
  it('asks the list path once, with GET only, and serves the cached answer until forced', async () => {
    answers[`${BASE}/get_daily_levels`] = '{"LevelList": ["1"], "LevelMeta": {}}';
    expect(await service.fetchDailyLevels(true)).toEqual({ LevelList: ['1'], LevelMeta: {} });
    answers[`${BASE}/get_daily_levels`] = '[1]';
    expect(await service.fetchDailyLevels()).toEqual({ LevelList: ['1'], LevelMeta: {} });
    expect(await service.fetchDailyLevels(true)).toEqual([1]);
    expect(await service.fetchDailyLevels()).toEqual([1]);
    expect(listRequests()).toEqual([
      { url: `${BASE}/get_daily_levels`, method: 'GET' },
      { url: `${BASE}/get_daily_levels`, method: 'GET' },
    ]);
  });

  it.each(['null', 'false', '0', '""'])('asks again after the empty answer %s', async (empty) => {
    answers[`${BASE}/get_daily_levels`] = empty;
    await service.fetchDailyLevels(true);
    await service.fetchDailyLevels();
    expect(listRequests()).toHaveLength(2);
  });

  it.each([
    ['the relay fails', () => {
      throw 'HTTP请求失败: timeout';
    }, 'HTTP请求失败: timeout'],
    ['the text is no JSON', () => '<html>502</html>', SyntaxError],
  ])('fails and keeps the cache when %s', async (_what, failing, failure) => {
    answers[`${BASE}/get_daily_levels`] = '[{"name": "旧"}]';
    await service.fetchDailyLevels(true);
    answers[`${BASE}/get_daily_levels`] = failing;
    const error = await service.fetchDailyLevels(true).catch((caught: unknown) => caught);
    if (typeof failure === 'string') expect(error).toBe(failure);
    else expect(error).toBeInstanceOf(failure);
    expect(console.error).toHaveBeenCalledWith('获取每日关卡数据失败:', error);
    expect(await service.fetchDailyLevels()).toEqual([{ name: '旧' }]);
  });
});

describe('fetchDailyLevelDetail', () => {
  it('asks the level path on the service and gives the parsed level', async () => {
    answers[`${BASE}/get_daily_level/12`] = '{"LevelName": "甲", "Map": "Egypt", "__proto__": {"x": 1}}';
    const { level, inexactNumbers } = await service.fetchDailyLevelDetail('/get_daily_level/12');
    expect(inexactNumbers).toEqual([]);
    expect(level.LevelName).toBe('甲');
    expect(Object.getPrototypeOf(level)).toBe(Object.prototype);
    expect(Object.keys(level)).toEqual(['LevelName', 'Map', '__proto__']);
  });

  it('names the numbers of the level that a double cannot hold, held by no file', async () => {
    answers[`${BASE}/get_daily_level/12`] = '{"Map": "Egypt", "WaveManager": {"Wave": [{"Interval": 1e400}]}}';
    const { inexactNumbers } = await service.fetchDailyLevelDetail('/get_daily_level/12');
    expect(inexactNumbers).toEqual([{ filePath: null, count: 1, examples: [{ path: 'WaveManager.Wave[0].Interval', literal: '1e400' }] }]);
  });

  it.each([
    ['a path that leaves the service', '@evil.example/x', undefined, '关卡地址不在在线服务上: @evil.example/x'],
    ['a list', '/l', '[]', '服务的回答不是关卡'],
    ['an error object', '/l', '{"error": "level not found"}', '服务的回答不是关卡: level not found'],
    ['no JSON', '/l', 'oops', '未找到关卡: 服务的回答不是JSON'],
  ])('fails on %s', async (_what, api, answer, message) => {
    if (answer !== undefined) answers[`${BASE}${api}`] = answer;
    const error = await service.fetchDailyLevelDetail(api).catch((caught: unknown) => caught);
    expect((error as Error).message).toMatch(message);
    expect(console.error).toHaveBeenCalledWith('获取关卡详细数据失败:', error);
    if (answer === undefined) expect(callsOf(host, 'http_request')).toEqual([]);
  });

  it('passes on the relay error text unchanged', async () => {
    await expect(service.fetchDailyLevelDetail('/missing')).rejects.toBe(`HTTP请求失败: no route to ${BASE}/missing`);
  });
});
