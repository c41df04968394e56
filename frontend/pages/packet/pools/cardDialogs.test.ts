import { enableAutoUnmount, flushPromises, mount, type VueWrapper } from '@vue/test-utils';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { nextTick, type Component } from 'vue';
import { isMobilePlatform } from '../../../common/mobile';
import { useTestResources } from '../../../testing/fixtureResources';
import ProbabilityCardDialog from './ProbabilityCardDialog.vue';
import WeightCardDialog from './WeightCardDialog.vue';

enableAutoUnmount(afterEach);
beforeEach(() => {
  document.body.replaceChildren();
  useTestResources();
});

async function open(dialog: Component, props: Record<string, unknown>): Promise<VueWrapper> {
  const wrapper = mount(dialog, { props: { visible: true, ...props }, attachTo: document.body, global: { provide: { [isMobilePlatform]: false } } });
  await flushPromises();
  await nextTick();
  return wrapper;
}

const inBody = (selector: string) => document.body.querySelector(selector) as HTMLElement;
const press = async (selector: string) => {
  inBody(selector).click();
  await flushPromises();
};
const isDisabled = (selector: string) => inBody(selector).hasAttribute('disabled') || inBody(selector).classList.contains('is-disabled');
const inputValue = (selector: string) => (inBody(`${selector} input`) as HTMLInputElement).value;

describe('WeightCardDialog', () => {
  it('opens a card with half a pair with the pair off, and saves it without that half', async () => {
    const wrapper = await open(WeightCardDialog, { packetData: { Name: 'Peashooter', Weight: 5, MaxNum: 4 } });
    expect(inBody('.balance-upper').classList).not.toContain('is-checked');
    expect(isDisabled('.balance-upper-count input')).toBe(true);
    await press('.weight-card-save');
    expect(wrapper.emitted('save')).toEqual([[{ Name: 'Peashooter', Weight: 5 }]]);
    expect(wrapper.emitted('update:visible')).toEqual([[false]]);
  });

  it('shows the defaults when a pair is enabled, and cannot save without a card', async () => {
    const wrapper = await open(WeightCardDialog, { packetData: { Name: '', Weight: 20 } });
    expect(isDisabled('.weight-card-save')).toBe(true);
    await press('.balance-upper input');
    expect([inputValue('.balance-upper-count'), inputValue('.balance-upper-rate')]).toEqual(['9', '0.1']);
    await wrapper.setProps({ packetData: { Name: 'Peashooter', Weight: 20, MaxNum: 2, MaxMagnification: 0.5 } });
    await press('.weight-card-save');
    expect(wrapper.emitted('save')).toEqual([[{ Name: 'Peashooter', Weight: 20, MaxNum: 2, MaxMagnification: 0.5 }]]);
  });

  it('cancels with cancel, then closes', async () => {
    const wrapper = await open(WeightCardDialog, { packetData: {} });
    await press('.weight-card-cancel');
    expect(Object.keys(wrapper.emitted())).toEqual(expect.arrayContaining(['cancel', 'update:visible']));
    expect(wrapper.emitted('save')).toBeUndefined();
  });
});

describe('ProbabilityCardDialog', () => {
  const pool = [
    { Name: 'Peashooter', Probability: 40 },
    { Name: '#Attack', Probability: -1, Override: { Hp: 2 } },
  ];

  it('opens a tag entry as a category, without override editing, and saves its override', async () => {
    const wrapper = await open(ProbabilityCardDialog, { packetData: pool[1], existingPackets: pool });
    expect(inBody('.probability-kind .is-active').textContent).toBe('类目');
    expect(isDisabled('.probability-override button')).toBe(true);
    await press('.probability-save');
    expect(wrapper.emitted('save')).toEqual([[{ Name: '#Attack', Probability: -1, Override: { Hp: 2 } }]]);
    expect(wrapper.emitted('update:visible')).toBeUndefined();
  });

  it.each([
    [130, '0~100 的整数百分比（0 表示删除）'],
    [-5, '0~0 的整数百分比（0 表示删除）'],
    ['x', '0~100 的整数百分比（0 表示删除）'],
  ])('limits a fixed percent to the maximum %s', async (maxProbability, hint) => {
    await open(ProbabilityCardDialog, { packetData: pool[0], existingPackets: pool, maxProbability });
    expect(inBody('.probability-mode .is-active').textContent).toBe('固定概率');
    expect(inBody('.probability-slider + .card-dialog-hint').textContent).toBe(hint);
  });

  it('inherits from the first other name, and cannot save an entry that inherits from itself', async () => {
    const wrapper = await open(ProbabilityCardDialog, { packetData: { Name: 'Sunflower', Probability: -1 }, existingPackets: pool });
    await press('.probability-mode .el-radio-button:nth-child(3) input');
    await press('.probability-save');
    expect(wrapper.emitted('save')).toEqual([[{ Name: 'Sunflower', Probability: 'Peashooter' }]]);
    await wrapper.setProps({ packetData: { Name: 'Peashooter', Probability: 'Peashooter' }, existingPackets: [{ Name: 'Peashooter', Probability: 'Peashooter' }] });
    await flushPromises();
    expect(isDisabled('.probability-save')).toBe(true);
  });
});
