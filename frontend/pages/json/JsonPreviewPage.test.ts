import { flushPromises, mount, type VueWrapper } from '@vue/test-utils';
import { ElMessage } from 'element-plus';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { defineComponent, h, KeepAlive, ref } from 'vue';
import { contextManager } from '../../document/ContextManager';
import type { LevelDocument, LevelFile } from '../../document/types';
import { callsOf, installFakeHost } from '../../testing/fakeHost';
import { useTestResources } from '../../testing/fixtureResources';
import { mountPage } from '../../testing/mountPage';
import { resetStore } from '../../testing/resetStore';
import JsonPreviewPage from './JsonPreviewPage.vue';

const EDITOR_FORM = {
  LevelName: 'a',
  Talk: { SaveKey: '', Talk: [] },
  FogManager: { Open: false, BeginColumn: 5 },
  PacketBank: { Method: 'Conveyor', ConveyorPreset: { Packet: [] }, $PresetPacket: [{ Name: 'Basic', Weight: 1 }] },
  SunManager: { Open: true },
};
const FILE_FORM = {
  LevelName: 'a',
  Talk: '',
  PacketBank: { Method: 'Conveyor', ConveyorPreset: { Packet: [{ Name: 'Basic', Weight: 1 }] } },
  SunManager: { Open: true },
};

/** The messages on screen: type and text. */
function shownMessages(): { type: string | undefined; text: string }[] {
  return [...document.querySelectorAll('.el-message')].map((box) => ({
    type: [...box.classList].find((name) => name.startsWith('el-message--'))?.slice('el-message--'.length),
    text: box.querySelector('.el-message__content')?.textContent ?? '',
  }));
}

const previewOf = (wrapper: VueWrapper) => JSON.parse(wrapper.find('.json-preview').text()) as LevelFile;
const writeText = vi.fn<(text: string) => Promise<void>>();
let wrapper: VueWrapper | undefined;

beforeEach(() => {
  useTestResources();
  vi.spyOn(console, 'log').mockImplementation(() => {});
  writeText.mockReset().mockResolvedValue(undefined);
  Object.defineProperty(navigator, 'clipboard', { value: { writeText }, configurable: true });
});
afterEach(() => {
  wrapper?.unmount();
  ElMessage.closeAll();
  document.body.replaceChildren();
  vi.restoreAllMocks();
});

describe('JsonPreviewPage preview', () => {
  it('shows the document in file form, indented by two spaces, and changes nothing', async () => {
    wrapper = await mountPage(JsonPreviewPage, { document: structuredClone(EDITOR_FORM) });
    expect(wrapper.find('[data-page="json"]').exists()).toBe(true);
    expect(wrapper.find('.json-preview').text()).toBe(JSON.stringify(FILE_FORM, null, 2));
    expect(contextManager.context.data).toEqual(EDITOR_FORM);
    expect(contextManager.context.hasChanges).toBe(false);
  });

  it('follows replaced documents', async () => {
    wrapper = await mountPage(JsonPreviewPage, { document: { LevelName: 'a' } });
    contextManager.context.data = { Map: 'Frontlawn', Talk: { SaveKey: '', Talk: [] } };
    await flushPromises();
    expect(previewOf(wrapper)).toEqual({ Map: 'Frontlawn', Talk: '' });
  });

  it('keeps only the latest conversion when an older one finishes last', async () => {
    const releases: (() => void)[] = [];
    const fetchData = contextManager.fetchData.bind(contextManager);
    vi.spyOn(contextManager, 'fetchData').mockImplementation(async () => {
      const result = await fetchData();
      await new Promise<void>((resolve) => releases.push(resolve));
      return result;
    });
    wrapper = await mountPage(JsonPreviewPage, { document: { LevelName: 'old' } });
    contextManager.context.data = { LevelName: 'new' };
    await flushPromises();
    expect(releases).toHaveLength(2);
    releases[1]();
    await flushPromises();
    releases[0]();
    await flushPromises();
    expect(previewOf(wrapper)).toEqual({ LevelName: 'new' });
  });

  it('shows the kept preview at once when shown again over an unchanged document', async () => {
    (await mountPage(JsonPreviewPage, { document: structuredClone(EDITOR_FORM) })).unmount();
    const fetchData = vi.spyOn(contextManager, 'fetchData');
    wrapper = mount(JsonPreviewPage, { attachTo: document.body });
    expect(wrapper.find('.json-preview').text()).toBe(JSON.stringify(FILE_FORM, null, 2));
    await flushPromises();
    expect(fetchData).not.toHaveBeenCalled();
    contextManager.context.data.LevelName = 'b';
    await flushPromises();
    expect(previewOf(wrapper).LevelName).toBe('b');
    expect(fetchData).toHaveBeenCalledTimes(1);
  });

  it('converts nothing while kept alive behind another page, and shows the document as it is when shown again', async () => {
    await resetStore({ LevelName: 'a' });
    const shown = ref(true);
    const Host = defineComponent({
      setup: () => () => h(KeepAlive, null, [shown.value ? h(JsonPreviewPage, { key: 'json' }) : h('i', { key: 'other' })]),
    });
    wrapper = mount(Host, { attachTo: document.body });
    await flushPromises();
    const fetchData = vi.spyOn(contextManager, 'fetchData');
    shown.value = false;
    await flushPromises();
    for (const name of ['b', 'c', 'd']) {
      contextManager.context.data.LevelName = name;
      await flushPromises();
    }
    expect(fetchData).not.toHaveBeenCalled();
    shown.value = true;
    await flushPromises();
    expect(previewOf(wrapper)).toEqual({ LevelName: 'd' });
    expect(fetchData).toHaveBeenCalledTimes(1);
  });

  it('logs a conversion that fails and keeps the preview it had', async () => {
    wrapper = await mountPage(JsonPreviewPage, { document: { LevelName: 'a' } });
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    vi.spyOn(contextManager, 'fetchData').mockRejectedValue(new Error('copy failed'));
    contextManager.context.data = { LevelName: 'b' };
    await flushPromises();
    expect(previewOf(wrapper)).toEqual({ LevelName: 'a' });
    expect(error).toHaveBeenCalledWith('刷新JSON预览失败:', new Error('copy failed'));
  });
});

describe('JsonPreviewPage copies and review', () => {
  it.each([
    ['.copy-button', JSON.stringify(FILE_FORM, null, 2), 'JSON已复制到剪贴板'],
    ['.compact-copy-button', JSON.stringify(FILE_FORM), '压缩JSON已复制到剪贴板'],
  ])('%s puts the file form on the clipboard', async (button, text, message) => {
    wrapper = await mountPage(JsonPreviewPage, { document: structuredClone(EDITOR_FORM) });
    await wrapper.find(button).trigger('click');
    await flushPromises();
    expect(writeText).toHaveBeenCalledWith(text);
    expect(shownMessages()).toEqual([{ type: 'success', text: message }]);
  });

  it('says "复制失败" when the clipboard refuses', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    writeText.mockRejectedValue(new DOMException('not allowed', 'NotAllowedError'));
    wrapper = await mountPage(JsonPreviewPage);
    await wrapper.find('.copy-button').trigger('click');
    await flushPromises();
    expect(shownMessages()).toEqual([{ type: 'error', text: '复制失败' }]);
    expect(error).toHaveBeenCalledWith('复制失败:', expect.any(DOMException));
  });

  it.each<[string, LevelDocument, { type: string; text: string }[]]>([
    ['no findings', { Event: '' }, [{ type: 'success', text: '审查无问题' }]],
    ['the conveyor sun', { PacketBank: { Method: 'Conveyor' }, SunManager: { Open: true } }, [{ type: 'warning', text: '传送带关卡无需开启生成阳光' }]],
    [
      'an empty gravestone list in a wave without the conveyor sun warning',
      {
        PacketBank: { Method: 'Conveyor' },
        SunManager: { Open: true },
        WaveManager: { Wave: [{ Spawn: [], Event: [{ EventName: 'GravestoneCreateRandom', Value: { GravestoneNames: [] } }] }] },
      },
      [{ type: 'error', text: '随机生成墓碑名称列表不能为空\nWaveManager.Wave[0].Event[0]' }],
    ],
  ])('reviews the file form: %s', async (_, level, messages) => {
    wrapper = await mountPage(JsonPreviewPage, { document: level, fromFile: true });
    await wrapper.find('.review-button').trigger('click');
    await flushPromises();
    expect(shownMessages()).toEqual(messages);
  });
});

describe('JsonPreviewPage folder tidy', () => {
  function installTidyHost(folder: string | string[] | null, listing: () => unknown = () => []) {
    return installFakeHost({
      'plugin:dialog|open': () => folder,
      'plugin:fs|read_dir': listing,
      'plugin:path|join': (args) => (args!.paths as string[]).join('/'),
    });
  }

  it('asks for one folder and shows the summary', async () => {
    const host = installTidyHost('/levels');
    wrapper = await mountPage(JsonPreviewPage);
    await wrapper.find('.tidy-button').trigger('click');
    await flushPromises();
    expect(callsOf(host, 'plugin:dialog|open')).toEqual([{ directory: true, multiple: false }]);
    expect(shownMessages()).toEqual([{ type: 'success', text: '批量字段排序整理完成：JSON 0 个，关卡 0 个，写入 0 个，跳过 0 个，失败 0 个' }]);
  });

  it('turns the summary into a warning when a file failed', async () => {
    installFakeHost({
      'plugin:dialog|open': () => '/levels',
      'plugin:fs|read_dir': () => [{ name: 'a.json', isFile: true, isDirectory: false, isSymlink: false }],
      'plugin:path|join': (args) => (args!.paths as string[]).join('/'),
      'plugin:fs|read_text_file': () => Promise.reject('failed to open file'),
    });
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    wrapper = await mountPage(JsonPreviewPage);
    await wrapper.find('.tidy-button').trigger('click');
    await flushPromises();
    expect(shownMessages()).toEqual([{ type: 'warning', text: '批量字段排序整理完成：JSON 1 个，关卡 0 个，写入 0 个，跳过 0 个，失败 1 个。失败的文件：a.json（failed to open file）' }]);
  });

  it.each([
    ['cancelled', null],
    ['several paths', ['/a', '/b']],
  ])('ends silently when the dialog answers %s', async (_, answer) => {
    const host = installTidyHost(answer);
    wrapper = await mountPage(JsonPreviewPage);
    await wrapper.find('.tidy-button').trigger('click');
    await flushPromises();
    expect(shownMessages()).toEqual([]);
    expect(callsOf(host, 'plugin:fs|read_dir')).toEqual([]);
  });

  it.each([
    ['the host error itself', 'forbidden path: /levels', 'forbidden path: /levels'],
    ['"批量字段排序整理失败" for an error without a message', new Error(''), '批量字段排序整理失败'],
  ])('shows a failure to list the folder: %s', async (_, failure, text) => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    installTidyHost('/levels', () => Promise.reject(failure));
    wrapper = await mountPage(JsonPreviewPage);
    await wrapper.find('.tidy-button').trigger('click');
    await flushPromises();
    expect(shownMessages()).toEqual([{ type: 'error', text }]);
  });

  it('runs one tidy at a time', async () => {
    let answer: (folder: null) => void = () => {};
    const host = installFakeHost({ 'plugin:dialog|open': () => new Promise((resolve) => (answer = resolve)) });
    wrapper = await mountPage(JsonPreviewPage);
    await wrapper.find('.tidy-button').trigger('click');
    await wrapper.find('.tidy-button').trigger('click');
    await flushPromises();
    expect(callsOf(host, 'plugin:dialog|open')).toHaveLength(1);
    expect(wrapper.find('.tidy-button').classes()).toContain('is-loading');
    answer(null);
    await flushPromises();
    expect(wrapper.find('.tidy-button').classes()).not.toContain('is-loading');
  });
});

describe('JsonPreviewPage on the mobile platform', () => {
  it('shows the preview beside three action tiles and no header', async () => {
    wrapper = await mountPage(JsonPreviewPage, { document: structuredClone(EDITOR_FORM), mobile: true });
    expect(wrapper.find('.page-header').exists()).toBe(false);
    expect(wrapper.find('.tidy-button').exists()).toBe(false);
    const tiles = wrapper.findAll('.action-tile');
    expect(tiles.map((tile) => tile.text())).toEqual(['复制', '压缩复制', '审查结构']);
    expect(tiles.map((tile) => tile.classes().includes('action-tile--primary'))).toEqual([true, false, false]);
    await tiles[1].trigger('click');
    await tiles[2].trigger('click');
    await flushPromises();
    expect(writeText).toHaveBeenCalledWith(JSON.stringify(FILE_FORM));
    expect(shownMessages().map((message) => message.text)).toEqual(['压缩JSON已复制到剪贴板', '传送带关卡无需开启生成阳光']);
  });

  it('has no tiles on the desktop', async () => {
    wrapper = await mountPage(JsonPreviewPage);
    expect(wrapper.find('.action-tile').exists()).toBe(false);
  });
});
