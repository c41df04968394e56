import { enableAutoUnmount, mount } from '@vue/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { reactive } from 'vue';
import type { WaveEntry } from '../../../document/types';
import DynamicSpawnDialog from './DynamicSpawnDialog.vue';
import FixedSpawnSection from './FixedSpawnSection.vue';
import RandomSpawnSection from './RandomSpawnSection.vue';
import { calculateRowOffset } from './rowOffset';

enableAutoUnmount(afterEach);

const groups = [{ label: '基础僵尸卡牌', options: [{ value: 'a', label: 'A', wavePointCost: 100 }, { value: 'b', label: 'B', WavePointCost: 250 }, { value: 'c', label: 'C' }] }];
const label = (value: unknown) => (value === 'a' ? 'A' : String(value));
const cost = (value: unknown) => (value === 'a' ? 100 : 0);

function fixed(wave: WaveEntry | null, mapRows = [1, 2, 3, 4, 5, 6]) {
  return mount(FixedSpawnSection, {
    props: { wave, mapRows, calculateRowOffset: (line: number) => calculateRowOffset(line, mapRows.length), getZombieLabel: label },
  });
}

describe('FixedSpawnSection', () => {
  it('shows six rows and the random row, and the hint while the wave has no spawn', () => {
    const wrapper = fixed({ Spawn: [] });
    expect(wrapper.findAll('.row-header').map((header) => header.attributes('title'))).toEqual([
      ...[1, 2, 3, 4, 5, 6].map((row) => `点击添加到第${row}行`),
      '点击添加到随机行',
    ]);
    expect(wrapper.find('.spawn-hint').text()).toBe('点击左侧任意行标题添加僵尸');
  });

  it('puts each card on its row, marks an override in red, and reports clicks without passing them on', async () => {
    const wrapper = fixed({ Spawn: [{ Zombie: 'a', Num: 3, Line: 6 }, { Zombie: '<i>x</i>', Num: 1, Line: 1, Override: { Hp: 1 } }] });
    const cards = wrapper.findAll('.spawn-card');
    expect(cards.map((card) => card.attributes('style'))).toEqual(['transform: translateY(-50px);', 'transform: translateY(-300px);']);
    expect(cards[0].text()).toContain('A× 3');
    expect(cards[1].find('.spawn-label').text()).toBe('<i>x</i>');
    expect(cards[1].find('.spawn-label').classes()).toContain('spawn-label--override');
    await cards[1].trigger('click');
    await cards[1].find('.spawn-remove').trigger('click');
    await wrapper.find('.row-header[data-row="-1"]').trigger('click');
    await cards[1].find('.spawn-label').trigger('mouseenter');
    expect(wrapper.emitted('select-spawn')).toEqual([[1]]);
    expect(wrapper.emitted('remove-spawn')).toEqual([[1]]);
    expect(wrapper.emitted('add-spawn')).toEqual([[-1]]);
    expect(wrapper.emitted('spawn-area-click')).toBeUndefined();
    expect(wrapper.emitted('show-override-tooltip')?.[0][1]).toEqual({ Hp: 1 });
  });
});

it('scrolls the timeline sideways with Shift and the wheel', async () => {
  const wrapper = fixed({ Spawn: [{ Zombie: 'a', Num: 1, Line: 1 }] });
  const layer = wrapper.find('.spawn-layer');
  await layer.trigger('wheel', { shiftKey: true, deltaY: 120, deltaX: 0 });
  expect((layer.element as HTMLElement).scrollLeft).toBe(120);
});

it('draws an entry that is no record as an empty card', () => {
  const wrapper = fixed({ Spawn: [null, 7] as never });
  expect(wrapper.findAll('.spawn-card')).toHaveLength(2);
});

describe('RandomSpawnSection', () => {
  const random = (wave: WaveEntry) =>
    mount(RandomSpawnSection, { props: { wave, zombieOptions: groups, getZombieLabel: label, getZombiePointCost: cost } });

  it('shows each entry with its cost from wavePointCost only', () => {
    const wrapper = random({ Dynamic: { Point: 300, ZombiePool: ['a', 'b', 'c'] } });
    expect(wrapper.findAll('.pool-card__cost').map((entry) => entry.text())).toEqual(['100', '0', '0']);
  });

  it('says so while the pool is empty', () => {
    expect(random({}).find('.pool-empty').text()).toBe('暂未选择任何僵尸');
  });
});

describe('DynamicSpawnDialog', () => {
  it('lists the costs the preview accepts and their total', async () => {
    const wrapper = mount(DynamicSpawnDialog, { props: { modelValue: true, zombies: ['a', 'b', 'c'], zombieOptions: groups }, attachTo: document.body });
    await vi.waitFor(() => expect(document.querySelectorAll('.paste-line')).toHaveLength(3));
    const text = document.body.textContent ?? '';
    expect(text).toContain('即将追加以下 3 个僵尸到僵尸池：');
    expect([...document.querySelectorAll('.paste-line')].map((line) => line.textContent)).toEqual(['A100 点数量: 1', 'B250 点数量: 1', 'C0 点数量: 1']);
    expect(text).toContain('总计：3 种僵尸，350 点数');
    wrapper.unmount();
  });
});

describe('long lists of a wave', () => {
  const pool = (count: number) => Array.from({ length: count }, (_, at) => `z${at}`);

  it('show a page of the pool, the last page once an entry is appended, and the first of another wave', async () => {
    const wave = reactive<WaveEntry>({ Dynamic: { Point: 200, ZombiePool: pool(120) } });
    const wrapper = mount(RandomSpawnSection, { props: { wave, getZombieLabel: label, getZombiePointCost: cost } });
    const shown = () => wrapper.findAll('.pool-card').map((card) => card.attributes('data-index'));
    expect(shown()).toHaveLength(50);
    expect(shown()[0]).toBe('0');
    (wave.Dynamic!.ZombiePool as string[]).push('z120');
    await wrapper.vm.$nextTick();
    expect(shown()).toEqual(['100', ...Array.from({ length: 20 }, (_, at) => String(101 + at))]);
    await wrapper.setProps({ wave: reactive<WaveEntry>({ Dynamic: { Point: 200, ZombiePool: pool(60) } }) });
    expect(shown()[0]).toBe('0');
  });

  it('show a page of the fixed spawns, each reporting its place in the whole list', async () => {
    const spawns = Array.from({ length: 120 }, (_, at) => ({ Zombie: 'a', Num: at + 1, Line: 1 }));
    const wrapper = fixed({ Spawn: spawns });
    expect(wrapper.findAll('.spawn-card')).toHaveLength(50);
    await wrapper.find('.spawn-pager li:last-child').trigger('click');
    await vi.waitFor(() => expect(wrapper.find('.spawn-card').attributes('data-index')).toBe('100'), { timeout: 5000 });
    await wrapper.find('.spawn-card').trigger('click');
    expect(wrapper.emitted('select-spawn')).toEqual([[100]]);
  });
});
