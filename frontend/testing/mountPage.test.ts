import { afterEach, describe, expect, it } from 'vitest';
import { defineComponent, h, inject, onMounted } from 'vue';
import { isMobilePlatform } from '../common/mobile';
import { contextManager } from '../document/ContextManager';
import { fillingDefaults } from '../document/defaultsFill';
import { useTestResources } from './fixtureResources';
import { mountPage } from './mountPage';

// A page in miniature: fills a default on mount and shows what it reads.
const SamplePage = defineComponent(() => {
  const mobile = inject<boolean>(isMobilePlatform, false);
  onMounted(() => fillingDefaults(() => (contextManager.context.data.LevelName ??= '默认')));
  return () => h('div', { 'data-page': 'sample' }, `${contextManager.context.data.LevelName} ${mobile ? 'mobile' : 'desktop'}`);
});

describe('mountPage', () => {
  afterEach(() => document.body.replaceChildren());

  it.each([
    [{}, false, '默认 desktop'],
    [{ LevelName: '关卡' }, true, '关卡 mobile'],
  ])('mounts over a fresh store holding %j (mobile %s)', async (level, mobile, shown) => {
    useTestResources();
    const wrapper = await mountPage(SamplePage, { document: level, mobile });
    expect(wrapper.find('[data-page="sample"]').text()).toBe(shown);
    expect(contextManager.context).toMatchObject({ fileName: '未命名文件', filePath: null, hasChanges: false });
    wrapper.unmount();
  });

  it('runs a file-form document through the load hooks when asked', async () => {
    useTestResources();
    await mountPage(SamplePage, { document: { LevelName: 'x' }, fromFile: true });
    expect(contextManager.context.data.LevelName).toBe('x');
    expect(contextManager.context.hasChanges).toBe(false);
  });
});
