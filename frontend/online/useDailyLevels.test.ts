import { ElMessage, ElMessageBox } from 'element-plus';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { contextManager } from '../document/ContextManager';
import { testOptions, useTestResources } from '../testing/fixtureResources';
import { callsOf, installFakeHost } from '../testing/fakeHost';
import { resetStore } from '../testing/resetStore';
import type { DailyLevelCard } from './dailyLevelCards';
import { useDailyLevels } from './useDailyLevels';

const BASE = 'https://levels.example';
const LIST = `${BASE}/get_daily_levels`;
const context = contextManager.context;

let answers: Record<string, unknown>;
let saveChoice: string;
let host: ReturnType<typeof installFakeHost>;
const messages = { success: vi.fn(), warning: vi.fn(), error: vi.fn() };

beforeEach(async () => {
  for (const method of ['log', 'error'] as const) vi.spyOn(console, method).mockImplementation(() => undefined);
  for (const [kind, spy] of Object.entries(messages)) {
    spy.mockReset();
    vi.spyOn(ElMessage, kind as keyof typeof messages).mockImplementation(spy as never);
  }
  useTestResources({ ...testOptions(), onlineServiceBaseUrl: BASE });
  answers = {};
  saveChoice = 'Cancel';
  host = installFakeHost({
    http_request: (args) => {
      const answer = answers[String(args?.url)];
      if (answer === undefined) throw 'HTTP请求失败: 连接被拒绝';
      return typeof answer === 'string' ? answer : JSON.stringify(answer);
    },
    show_save_confirm_dialog: () => saveChoice,
    'plugin:fs|write_text_file': () => null,
  });
  await resetStore({ LevelName: '打开的关卡' });
  contextManager.updateFileInfo('open.json', '/levels/open.json');
});

afterEach(() => {
  vi.restoreAllMocks();
  delete window.hostBridge;
});

describe('loadDailyLevels', () => {
  it('fills the cards and the date map; loading only while it runs', async () => {
    answers[LIST] = { LevelList: ['1'], LevelMeta: { '1': { name: '一' } }, LevelDateMap: { '2025-02-03': ['1'] } };
    const levels = useDailyLevels();
    const load = levels.loadDailyLevels(true);
    expect([levels.loading.value, levels.error.value]).toEqual([true, '']);
    await load;
    expect(levels.loading.value).toBe(false);
    expect(levels.dailyLevelsData.value.map((card) => [card.name, card.isToday])).toEqual([['一', true]]);
    expect(levels.levelDateMapData.value).toEqual({ '2025-02-03': ['1'] });
  });

  it.each([
    ['the relay error text', undefined, '加载每日挑战数据失败: HTTP请求失败: 连接被拒绝'],
    ['a reading failure', { LevelList: 'x', LevelMeta: {} }, '加载每日挑战数据失败: 每日关卡列表 LevelList 不是列表'],
  ])('shows %s and keeps the earlier cards', async (_what, failing, text) => {
    answers[LIST] = [{ name: '旧' }];
    const levels = useDailyLevels();
    await levels.loadDailyLevels(true);
    answers[LIST] = failing;
    await levels.loadDailyLevels(true);
    expect(levels.error.value).toBe(text);
    expect(levels.loading.value).toBe(false);
    expect(levels.dailyLevelsData.value.map((card) => card.name)).toEqual(['旧']);
    expect(console.error).toHaveBeenCalledWith('加载每日挑战失败:', expect.anything());
  });

  it('clears the error when the next load starts', async () => {
    const levels = useDailyLevels();
    await levels.loadDailyLevels(true);
    expect(levels.error.value).not.toBe('');
    answers[LIST] = [];
    const load = levels.loadDailyLevels(true);
    expect(levels.error.value).toBe('');
    await load;
    expect(levels.error.value).toBe('');
  });

  it('dates cards through the last loaded map', async () => {
    answers[LIST] = { 7: { name: '七' }, LevelDateMap: { '2025-03-07': ['7'] } };
    const levels = useDailyLevels();
    await levels.loadDailyLevels(true);
    expect(levels.getLevelDate(levels.dailyLevelsData.value[0]!)).toBe('03/07');
  });
});

function card(fields: Partial<DailyLevelCard> = {}): DailyLevelCard {
  return { id: 12, name: '沙漠', title: '沙漠', description: '', type: '', icon: '', difficulty: '普通', reward: null, api: '/get_daily_level/12', data: {}, ...fields };
}

describe('importChallenge', () => {
  beforeEach(() => {
    answers[`${BASE}/get_daily_level/12`] = '{"LevelName": "每日", "__proto__": {"polluted": true}, "Map": "Egypt"}';
  });

  it('makes the level a new unsaved document named after it, then calls back', async () => {
    const onImported = vi.fn();
    const imported = card();
    const importing: unknown[] = [];
    host.mockImplementationOnce(async (...args) => {
      importing.push(imported.importing);
      return host.getMockImplementation()!(...args);
    });
    expect(await useDailyLevels().importChallenge(imported, onImported)).toBe(true);
    expect(importing).toEqual([true]);
    expect(imported.importing).toBe(false);
    expect(context.data).toMatchObject({ LevelName: '每日', Map: 'Egypt' });
    // A key "__proto__" stays data: the document holds it, no prototype changes.
    expect(Object.keys(context.data)).toContain('__proto__');
    expect(Object.getPrototypeOf(context.data)).toBe(Object.prototype);
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
    expect([context.fileName, context.filePath, context.hasChanges]).toEqual(['沙漠', null, true]);
    expect(messages.success).toHaveBeenCalledWith('挑战 "沙漠" 导入成功');
    expect(onImported).toHaveBeenCalledWith(context.data, '沙漠');
    expect(callsOf(host, 'show_save_confirm_dialog')).toEqual([]);
  });

  it('names the numbers of the level that a double cannot hold; no file holds them', async () => {
    answers[`${BASE}/get_daily_level/12`] = '{"Map": "Egypt", "Seed": 123456789012345678901234567890, "Ok": [0.1, 1e21]}';
    const alert = vi.spyOn(ElMessageBox, 'alert').mockResolvedValue('confirm' as never);
    expect(await useDailyLevels().importChallenge(card())).toBe(true);
    const text = '有 1 个数字超出可保存的精度或范围，保存时将被改写:\nSeed = 123456789012345678901234567890';
    await vi.waitFor(() => expect(alert).toHaveBeenCalledWith(expect.objectContaining({ children: text }), '数字无法无损保存', expect.anything()));
    expect(context.inexactNumbers).toEqual([
      { filePath: null, count: 1, examples: [{ path: 'Seed', literal: '123456789012345678901234567890' }] },
    ]);
  });

  it.each([
    ['Cancel', false, '打开的关卡'],
    ['DontSave', true, '每日'],
    ['Save', true, '每日'],
  ])('over unsaved changes asks first; "%s" imports: %s', async (choice, imported, levelName) => {
    context.hasChanges = true;
    saveChoice = choice;
    const onImported = vi.fn();
    expect(await useDailyLevels().importChallenge(card(), onImported)).toBe(imported);
    expect(callsOf(host, 'show_save_confirm_dialog')).toEqual([{ action: '导入关卡' }]);
    expect(context.data.LevelName).toBe(levelName);
    expect(onImported).toHaveBeenCalledTimes(imported ? 1 : 0);
    expect(messages.success).toHaveBeenCalledTimes(imported ? 1 : 0);
    expect(messages.error).not.toHaveBeenCalled();
    // "Save" wrote the edited document to its own file before the import replaced it.
    const written = callsOf(host, 'plugin:fs|write_text_file') as { path: string }[];
    expect(written.map((args) => args.path)).toEqual(choice === 'Save' ? ['/levels/open.json'] : []);
  });

  it('warns about a card without a detail path and asks nothing', async () => {
    const onImported = vi.fn();
    const pathless = card({ api: '' });
    expect(await useDailyLevels().importChallenge(pathless, onImported)).toBe(false);
    expect(messages.warning).toHaveBeenCalledWith('挑战数据不完整，无法导入');
    expect(callsOf(host, 'http_request')).toEqual([]);
    expect([pathless.importing, onImported.mock.calls.length]).toEqual([false, 0]);
  });

  it.each([
    ['the relay fails', '/get_daily_level/99', undefined, '导入挑战失败: HTTP请求失败: 连接被拒绝'],
    ['the level is a list', '/get_daily_level/list', '[1]', '导入挑战失败: 服务的回答不是关卡'],
    ['the service answers an error object', '/get_daily_level/gone', '{"error": "level not found"}', '导入挑战失败: 服务的回答不是关卡: level not found'],
    ['the service answers an HTML page', '/get_daily_level/html', '<html><body>404</body></html>', '导入挑战失败: 未找到关卡: 服务的回答不是JSON'],
    ['the service answers nothing', '/get_daily_level/empty', '', '导入挑战失败: 未找到关卡: 服务的回答为空'],
    ['the level’s address leaves the service', '@evil.example/x', undefined, '导入挑战失败: 关卡地址不在在线服务上: @evil.example/x'],
  ])('leaves the document alone when %s', async (_what, api, answer, text) => {
    if (answer !== undefined) answers[BASE + api] = answer;
    const onImported = vi.fn();
    expect(await useDailyLevels().importChallenge(card({ api }), onImported)).toBe(false);
    expect(messages.error).toHaveBeenCalledWith(text);
    expect(console.error).toHaveBeenCalledWith('导入挑战失败:', expect.anything());
    expect([context.data.LevelName, context.fileName, context.hasChanges]).toEqual(['打开的关卡', 'open.json', false]);
    expect(onImported).not.toHaveBeenCalled();
  });

  it('keeps the level when the callback fails, and says both', async () => {
    const onImported = vi.fn(() => {
      throw new Error('回调失败');
    });
    expect(await useDailyLevels().importChallenge(card({ name: '' }), onImported)).toBe(false);
    expect(onImported).toHaveBeenCalledWith(context.data, '每日挑战');
    expect(context.fileName).toBe('每日挑战');
    expect(messages.success).toHaveBeenCalledWith('挑战 "" 导入成功');
    expect(messages.error).toHaveBeenCalledWith('导入挑战失败: 回调失败');
  });
});
