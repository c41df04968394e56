import { enableAutoUnmount, flushPromises, type VueWrapper } from '@vue/test-utils';
import { ElMessage, ElMessageBox } from 'element-plus';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { nextTick } from 'vue';
import { contextManager } from '../../document/ContextManager';
import type { LevelDocument, TalkLine } from '../../document/types';
import { failTestResources, testOptions, useTestResources } from '../../testing/fixtureResources';
import { mountPage } from '../../testing/mountPage';
import TalkConfigPage from './TalkConfigPage.vue';
import { clickOn as click, silenceMessages, succeeded } from '../../testing/interactions';

const context = contextManager.context;
const TALK_OPTIONS = {
  talkNpc: [{ value: 'Dave', label: '戴夫' }],
  talkAnime: [{ value: 'Talk', label: '说话' }],
  talkAudio: [{ value: 'Short', label: '短' }],
  talkMode: [{ value: 'Default', label: '默认' }, { value: 'Hand', label: '展示' }],
  talkArg: [{ value: 'Shovel', label: '铲子' }, { value: 'Sun', label: '阳光' }],
};

enableAutoUnmount(afterEach);
beforeEach(() => {
  silenceMessages('success', 'error');
  vi.spyOn(console, 'log').mockImplementation(() => undefined);
});
afterEach(() => vi.restoreAllMocks());

function showTalkPage(level: LevelDocument, options: Record<string, unknown> = TALK_OPTIONS): Promise<VueWrapper> {
  useTestResources({ ...testOptions(), ...options });
  return mountPage(TalkConfigPage, { document: level });
}

const lines = () => (context.data.Talk as { Talk: unknown[] }).Talk;

describe('TalkConfigPage', () => {
  it('fills the dialogue record without marking the level as changed, and shows the empty state', async () => {
    const wrapper = await showTalkPage({});
    expect(context.data.Talk).toEqual({ SaveKey: '', Talk: [] });
    expect(context.hasChanges).toBe(false);
    expect(wrapper.find('.empty-list').text()).toBe('暂无对话配置点击下方按钮添加第一个对话');
    expect(wrapper.find('.talk-remove-all').exists()).toBe(false);
  });

  it.each([
    ['the first value of each list', TALK_OPTIONS, { Npc: 'Dave', Anime: 'Talk', Audio: 'Short', Mode: 'Default', Text: '' }],
    ['the fallbacks without lists', {}, { Npc: 'CrazyDave', Anime: 'SmallTalk', Audio: 'CrazyDaveShort', Mode: 'Default', Text: '' }],
  ])('adds a line with %s and marks the change', async (_case, options, expected) => {
    const wrapper = await showTalkPage({ Talk: '' as never }, options);
    await click(wrapper, '.talk-add');
    expect(lines()).toEqual([expected]);
    expect(context.hasChanges).toBe(true);
    expect(wrapper.find('.talk-item__title').text()).toBe('对话 1');
  });

  it('copies a line right after it and removes one without asking', async () => {
    const wrapper = await showTalkPage({ Talk: { SaveKey: 'k', Talk: [{ Text: 'a' }, { Text: 'b' }] } });
    await click(wrapper, '.talk-item__copy', 0);
    expect(lines()).toEqual([{ Text: 'a' }, { Text: 'a' }, { Text: 'b' }]);
    expect(lines()[0]).not.toBe(lines()[1]);
    expect(ElMessage.success).toHaveBeenCalledWith('对话复制成功');
    await click(wrapper, '.talk-item__remove', 2);
    expect(lines()).toEqual([{ Text: 'a' }, { Text: 'a' }]);
  });

  it.each([
    ['confirm', [], true],
    ['cancel', [{ Text: 'a' }], false],
  ])('asks before deleting every line (%s)', async (answer, expected, shown) => {
    const confirm = vi.spyOn(ElMessageBox, 'confirm').mockImplementation((() => (answer === 'confirm' ? Promise.resolve('confirm') : Promise.reject('cancel'))) as never);
    const wrapper = await showTalkPage({ Talk: { Talk: [{ Text: 'a' }] } });
    await click(wrapper, '.talk-remove-all');
    await vi.waitFor(() => expect(confirm).toHaveBeenCalled());
    await flushPromises();
    expect(confirm).toHaveBeenCalledWith(expect.objectContaining({ children: '确定要删除所有对话配置吗？\n\n删除后无法恢复。' }), '确认删除所有对话', expect.anything());
    expect(lines()).toEqual(expected);
    expect(succeeded('所有对话已删除')).toBe(shown);
  });

  it('cleans the items of Hand lines when shown and shows one empty select after them', async () => {
    // As files may hold them: a text where a list belongs, five items where four fit.
    const stored = [{ Mode: 'Hand', Arg: ' Shovel ' }, { Mode: 'Default', Arg: ['x'] }, { Mode: 'Hand', Arg: ['a', 'b', 'c', 'd', 'e'] }];
    const wrapper = await showTalkPage({ Talk: { Talk: stored as TalkLine[] } });
    expect(lines()).toEqual([{ Mode: 'Hand', Arg: ['Shovel'] }, { Mode: 'Default' }, { Mode: 'Hand', Arg: ['a', 'b', 'c', 'd'] }]);
    const cards = wrapper.findAll('.talk-item');
    expect(cards[0].findAll('.talk-hand-item')).toHaveLength(2);
    expect(cards[1].findAll('.talk-hand-item')).toHaveLength(0);
    expect(cards[2].findAll('.talk-hand-item')).toHaveLength(4);
  });

  it('shows a dialogue stored as a list read-only and keeps it', async () => {
    const wrapper = await showTalkPage({ Talk: [{ Text: 'x' }] as never });
    expect(context.data.Talk).toEqual([{ Text: 'x' }]);
    expect(wrapper.find('.unknown-section').text()).toContain('"Text": "x"');
    expect(wrapper.find('.talk-add').exists()).toBe(false);
  });

  it('keeps a line that is no record, shown read-only, and the rest editable', async () => {
    const wrapper = await showTalkPage({ Talk: { Talk: [null, { Text: 'a' }] as TalkLine[] } });
    expect(wrapper.find('.unknown-entry').text()).toContain('null');
    expect(wrapper.findAll('.talk-item')).toHaveLength(1);
    await click(wrapper, '.talk-add');
    expect(lines()).toHaveLength(3);
  });

  it('says when the option lists cannot be loaded, and still edits', async () => {
    const wrapper = await showTalkPage({});
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    failTestResources('读取失败');
    wrapper.unmount();
    const again = await mountPage(TalkConfigPage, { document: {} });
    await nextTick();
    expect(ElMessage.error).toHaveBeenCalledWith('加载选项配置失败: 读取失败');
    expect(console.error).toHaveBeenCalledWith('加载对话选项配置失败:', '读取失败');
    expect(again.findAll('.talk-hand-item')).toHaveLength(0);
  });
});
