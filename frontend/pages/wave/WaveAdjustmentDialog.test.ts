import { enableAutoUnmount, flushPromises, mount } from '@vue/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import NumberInput from '../../widgets/fields/NumberInput.vue';
import WaveAdjustmentDialog from './WaveAdjustmentDialog.vue';

enableAutoUnmount(afterEach);

const shownText = (selector: string) => document.querySelector(selector)?.textContent?.trim() ?? null;

async function open(count: number, interval: number) {
  const wrapper = mount(WaveAdjustmentDialog, {
    props: { visible: true, waveList: Array.from({ length: count }, (_, mark) => ({ mark })), currentInterval: interval },
    attachTo: document.body,
  });
  await vi.waitFor(() => expect(document.querySelector('.adjust-summary')).not.toBeNull());
  return wrapper;
}

async function set(wrapper: Awaited<ReturnType<typeof open>>, index: number, value: number) {
  wrapper.findAllComponents(NumberInput)[index].vm.$emit('update:modelValue', value);
  await flushPromises();
}

describe('WaveAdjustmentDialog', () => {
  it('opens on the list as it stands, offers the three ways when rounds grow, and warns before waves are dropped', async () => {
    const wrapper = await open(10, 4);
    expect(shownText('.adjust-summary')).toBe('当前：10 波 (3 轮 × 4 波)调整后：12 波 (3 轮 × 4 波)');
    await set(wrapper, 1, 6);
    expect(shownText('.adjust-expansion > div')).toBe('每轮波数增加 (4 → 6)，请选择扩容方式：');
    expect([...document.querySelectorAll('.adjust-mode__title')].map((title) => title.textContent)).toEqual(['每轮末尾扩容', '每轮旗帜前扩容', '仅末尾追加']);
    await set(wrapper, 0, 1);
    expect(shownText('.adjust-warning')).toBe('总波次将减少 (10 → 6)，超出范围的波次数据将会丢失！');
    expect(document.querySelector('.adjust-expansion')).toBeNull();
  });

  it('confirms the regrouped list and closes', async () => {
    const wrapper = await open(3, 0);
    (document.querySelector('.adjust-confirm') as HTMLElement).click();
    await flushPromises();
    expect(wrapper.emitted('confirm')).toEqual([[{ waves: [{ mark: 0 }, { mark: 1 }, { mark: 2 }], interval: 1 }]]);
    expect(wrapper.emitted('update:visible')).toEqual([[false]]);
  });
});
