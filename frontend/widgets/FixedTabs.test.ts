import { mount, type VueWrapper } from '@vue/test-utils';
import { describe, expect, it } from 'vitest';
import { h } from 'vue';
import FixedTabs from './FixedTabs.vue';

const TABS = { first: '第一页', second: '第二页', third: '第三页' };

/** The tabs with `active` shown, following their own v-model. */
function showTabs(active: string): VueWrapper {
  const wrapper: VueWrapper = mount(FixedTabs, {
    props: { tabs: TABS, modelValue: active, 'onUpdate:modelValue': (key: string) => wrapper.setProps({ modelValue: key }) },
    slots: { first: () => h('p', '一'), second: () => h('p', '二'), third: () => h('p', '三') },
    attachTo: document.body,
  });
  return wrapper;
}

const panes = (wrapper: VueWrapper) => wrapper.findAll('.fixed-tabs__pane').map((pane) => `${pane.text()}${pane.isVisible() ? '' : '(hidden)'}`);

async function click(wrapper: VueWrapper, label: string): Promise<void> {
  await wrapper.findAll('.fixed-tabs__item').find((item) => item.text() === label)!.trigger('click');
}

describe('FixedTabs', () => {
  it('shows every label in order, the active one marked, and draws only the active content', () => {
    const wrapper = showTabs('second');
    expect(wrapper.findAll('.fixed-tabs__item').map((item) => [item.text(), item.classes('is-active'), item.attributes('aria-selected')])).toEqual([
      ['第一页', false, 'false'],
      ['第二页', true, 'true'],
      ['第三页', false, 'false'],
    ]);
    expect(panes(wrapper)).toEqual(['二']);
    wrapper.unmount();
  });

  it.each<[string, string[], string[]]>([
    ['a click shows its tab and keeps the one left, hidden', ['第三页'], ['一(hidden)', '三']],
    ['coming back shows the kept content again', ['第三页', '第一页'], ['一', '三(hidden)']],
    ['a click on the active tab changes nothing', ['第一页'], ['一']],
  ])('%s', async (_case, clicks, shown) => {
    const wrapper = showTabs('first');
    for (const label of clicks) await click(wrapper, label);
    expect(panes(wrapper)).toEqual(shown);
    wrapper.unmount();
  });
});
