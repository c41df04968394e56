import { enableAutoUnmount, type VueWrapper } from '@vue/test-utils';
import { ElSelect } from 'element-plus';
import { afterEach, describe, expect, it } from 'vitest';
import { nextTick } from 'vue';
import { contextManager } from '../../document/ContextManager';
import type { LevelDocument } from '../../document/types';
import { testOptions, useTestResources } from '../../testing/fixtureResources';
import { mountPage } from '../../testing/mountPage';
import SpecialConfigPage from './SpecialConfigPage.vue';

const context = contextManager.context;
const REWARDS = [
  { value: 'Noone', label: '无奖励', choose: 'none' },
  { value: 'Coin', label: '金币', choose: 'number' },
  { value: 'Note', label: '信件', choose: [{ value: 'NoteWelcome', label: '欢迎信' }] },
  { value: 'Bare', label: '无选项' },
];

enableAutoUnmount(afterEach);
afterEach(() => document.body.replaceChildren());

function showSpecialPage(document: LevelDocument): Promise<VueWrapper> {
  useTestResources(testOptions(), { reward: REWARDS });
  return mountPage(SpecialConfigPage, { document });
}

async function chooseRewardType(wrapper: VueWrapper, type: string): Promise<void> {
  // The select is only drawn until the pointer first reaches it.
  await wrapper.find('.reward-type').trigger('pointerover');
  wrapper.find('.reward-type').findComponent(ElSelect).vm.$emit('update:modelValue', type);
  await nextTick();
}

/** What the "奖励值" item shows. */
function shownValueItem(wrapper: VueWrapper): string {
  const item = wrapper.find('.reward-value');
  if (!item.exists()) return 'hidden';
  if (item.find('.reward-amount').exists()) return 'number';
  if (item.find('.reward-choice').exists()) return 'list';
  return item.text() === '奖励值' ? 'empty' : 'unexpected';
}

describe('SpecialConfigPage', () => {
  it('fills its defaults without marking the document, keeping empty texts and the reward value', async () => {
    const wrapper = await showSpecialPage({ Name: '', Reward: { RewardFirst: 7 } });
    expect(context.data).toEqual({ Name: '', HomeWorld: 'Noone', LevelNumber: -1, NextLevel: '', Reward: { RewardFirst: 7, RewardType: 'Noone' } });
    expect(context.hasChanges).toBe(false);
    expect(wrapper.find('.page-title').text()).toBe('专用配置');
    expect(wrapper.find('.page-description').text()).toBe('配置关卡导航，与结算奖励等官方关卡配置，对玩家自制关卡无效');
    expect(wrapper.findAll('.section-title-text').map((title) => title.text())).toEqual(['导航配置', '奖励配置']);
    expect(wrapper.find('.level-number input').attributes('step')).toBe('any');
  });

  it('adjusts the reward value to each chosen type and shows the matching value item', async () => {
    const wrapper = await showSpecialPage({ Reward: { RewardType: 'Noone' } });
    const steps: [unknown, string, string, unknown][] = [
      ['NoteWelcome', 'Coin', 'number', 100],
      [250, 'Note', 'list', ''],
      [250, 'Coin', 'number', 250],
      [250, 'Noone', 'hidden', ''],
      [250, 'Bare', 'empty', ''],
    ];
    for (const [before, type, kind, after] of steps) {
      context.data.Reward!.RewardFirst = before as number;
      contextManager.resetChanges();
      await chooseRewardType(wrapper, type);
      expect([type, context.data.Reward, shownValueItem(wrapper)]).toEqual([type, { RewardType: type, RewardFirst: after }, kind]);
      expect(context.hasChanges).toBe(true);
    }
  });

  it('follows a reward type changed by loading a file', async () => {
    const wrapper = await showSpecialPage({ Reward: { RewardType: 'Noone' } });
    expect(wrapper.find('.reward-value').exists()).toBe(false);
    context.data.Reward = { RewardType: 'Coin', RewardFirst: 30 };
    await nextTick();
    expect((wrapper.find('.reward-amount input').element as HTMLInputElement).value).toBe('30');
  });
});
