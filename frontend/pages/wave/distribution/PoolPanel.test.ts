import { enableAutoUnmount, mount } from '@vue/test-utils';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { nextTick, reactive } from 'vue';
import ListPager from '../../../widgets/lists/ListPager.vue';
import type { DistributionPoolEntry } from './distributionTypes';
import PoolPanel from './PoolPanel.vue';

enableAutoUnmount(afterEach);

// Fifty drawn rows of buttons and number inputs take a while on a busy machine.
const LONG = { timeout: 60_000 };

const entries = (count: number): DistributionPoolEntry[] => Array.from({ length: count }, (_, i) => ({ zombie: `Z${i}`, count: 1 }));

function panel(pool: DistributionPoolEntry[]) {
  return mount(PoolPanel, { props: { pool, zombieOptions: [], labelOf: String, zombie: '', count: 1 } });
}

describe('PoolPanel', () => {
  it('draws a long pool a page at a time, and its buttons act on the entries shown', LONG, async () => {
    const wrapper = panel(entries(120));
    const labels = () => wrapper.findAll('.dist-pool-entry-label').map((label) => label.text());
    expect(labels()).toHaveLength(50);
    wrapper.findComponent(ListPager).props('pages').page.value = 2;
    await nextTick();
    expect(labels()[0]).toBe('Z50');
    await wrapper.find('.dist-pool-entry-remove').trigger('click');
    await wrapper.find('.dist-pool-entry-override').trigger('click');
    expect([wrapper.emitted('remove'), wrapper.emitted('edit-override')]).toEqual([[[50]], [[50]]]);
  });

  it('shows an added entry on the last page, and a newly loaded pool from its first', LONG, async () => {
    const pool = reactive(entries(60));
    const wrapper = panel(pool);
    pool.push({ zombie: 'New', count: 1 });
    await nextTick();
    await nextTick();
    expect(wrapper.findAll('.dist-pool-entry-label').map((label) => label.text()).at(-1)).toBe('New');
    await wrapper.setProps({ pool: entries(61) });
    expect(wrapper.find('.dist-pool-entry-label').text()).toBe('Z0');
  });

  it('draws a newly loaded pool a screen first, and the rest of its page right after', LONG, async () => {
    const wrapper = panel([]);
    const rows = () => wrapper.findAll('.dist-pool-entry').length;
    await wrapper.setProps({ pool: entries(40) });
    expect(rows()).toBe(16);
    await vi.waitFor(() => expect(rows()).toBe(40), LONG);
  });
});
