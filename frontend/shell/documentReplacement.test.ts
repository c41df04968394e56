import { flushPromises } from '@vue/test-utils';
import { ElMessage, ElMessageBox } from 'element-plus';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ref } from 'vue';
import { contextManager } from '../document/ContextManager';
import { useDailyLevels } from '../online/useDailyLevels';
import BasicConfigPage from '../pages/basic/BasicConfigPage.vue';
import { installFakeHost } from '../testing/fakeHost';
import { testOptions, testTemplates, useTestResources } from '../testing/fixtureResources';
import { mountPage } from '../testing/mountPage';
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
