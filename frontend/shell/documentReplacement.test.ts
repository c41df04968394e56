import { flushPromises } from '@vue/test-utils';
import { ElMessage, ElMessageBox } from 'element-plus';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ref } from 'vue';
import { contextManager } from '../document/ContextManager';
import { useDailyLevels } from '../online/useDailyLevels';
import BasicConfigPage from '../pages/basic/BasicConfigPage.vue';
import { callsOf, installFakeHost } from '../testing/fakeHost';
import { testOptions, testTemplates, useTestResources } from '../testing/fixtureResources';
import { mountPage } from '../testing/mountPage';
import { resetStore } from '../testing/resetStore';
import { guardClose } from './closeGuard';
import { useMobileActions } from './useMobileActions';
import { useSnapshotSlot } from './useSnapshotSlot';

const BASE = 'https://levels.example';
const REPLACEMENT = { LevelName: '替换的关卡', Map: 'Frontlawn' };

beforeEach(() => {
  for (const method of ['log', 'error'] as const) vi.spyOn(console, method).mockImplementation(() => undefined);
  for (const kind of ['success', 'warning', 'error'] as const) vi.spyOn(ElMessage, kind).mockImplementation((() => undefined) as never);
  vi.spyOn(ElMessageBox, 'confirm').mockResolvedValue('confirm' as never);
  useTestResources({ ...testOptions(), onlineServiceBaseUrl: BASE }, testTemplates(), REPLACEMENT);
  installFakeHost({
    load_config_snapshot: () => ({ data: REPLACEMENT, fileName: 'a.json', filePath: '/a.json', hasChanges: false, loading: false }),
    http_request: () => JSON.stringify(REPLACEMENT),
  });
});

afterEach(() => {
  vi.restoreAllMocks();
  delete window.hostBridge;
});

async function restoreSnapshot(): Promise<void> {
  const slot = useSnapshotSlot();
  await slot.loadSnapshot();
  await slot.restoreSnapshot();
}

describe('a replaced document', () => {
  it.each([
    ['the mobile "重置关卡"', () => useMobileActions(false, ref(null), () => undefined).resetLevel(), false],
    ['a snapshot restore', restoreSnapshot, true],
    ['a daily-level import', () => useDailyLevels().importChallenge({ name: '挑战', api: '/level/1' } as never), true],
  ])('after %s gets the shown page’s defaults', async (_case, replace, changed) => {
    const page = await mountPage(BasicConfigPage, { document: { LevelName: '打开的关卡' } });
    await replace();
    await flushPromises();
    expect(contextManager.context.data).toMatchObject({ ...REPLACEMENT, FogManager: { Open: false }, SunManager: { Begin: 300 } });
    expect(contextManager.context.hasChanges).toBe(changed);
    expect(page.find('.fog-switch').exists()).toBe(true);
    page.unmount();
  });
});

describe('letters typed while the save prompt is up', () => {
  it.each([
    ['the close guard', '关闭窗口', () => guardClose({ preventDefault: () => undefined, defaultPrevented: false })],
    ['a daily-level import', '导入关卡', () => useDailyLevels().importChallenge({ name: '挑战', api: '/level/1' } as never)],
  ])('make %s ask again after "不保存"; Cancel then keeps them', async (_case, action, leave) => {
    await resetStore({ LevelName: '打开的关卡' });
    contextManager.context.hasChanges = true;
    const choices = ['DontSave', 'Cancel'];
    const invoke = installFakeHost({
      show_save_confirm_dialog: () => {
        if (choices.length === 2) contextManager.context.data.LevelName = '提问时输入';
        return choices.shift();
      },
      'plugin:window|close': () => null,
      http_request: () => JSON.stringify(REPLACEMENT),
    });
    await leave();
    expect(callsOf(invoke, 'show_save_confirm_dialog')).toEqual([{ action }, { action }]);
    expect(callsOf(invoke, 'plugin:window|close')).toEqual([]);
    expect(contextManager.context).toMatchObject({ data: { LevelName: '提问时输入' }, hasChanges: true });
  });
});
