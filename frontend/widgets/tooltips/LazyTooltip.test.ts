import { mount } from '@vue/test-utils';
import { ElTooltip } from 'element-plus';
import { describe, expect, it, vi } from 'vitest';
import { h } from 'vue';
import LazyTooltip from './LazyTooltip.vue';

const tooltipOver = () =>
  mount(LazyTooltip, {
    attrs: { content: '波次设置', placement: 'top' },
    slots: { default: () => h('button', { class: 'target' }, '设置') },
    attachTo: document.body,
  });

describe('LazyTooltip', () => {
  it('builds no tooltip until the pointer reaches its element', () => {
    const wrapper = tooltipOver();
    expect(wrapper.findComponent(ElTooltip).exists()).toBe(false);
    expect(wrapper.find('.target').text()).toBe('设置');
    wrapper.unmount();
  });

  it('builds the tooltip on the same element, with the attributes given', async () => {
    const wrapper = tooltipOver();
    const target = wrapper.find('.target').element;
    await wrapper.find('.target').trigger('mouseenter');
    await vi.waitFor(() => expect(wrapper.findComponent(ElTooltip).exists()).toBe(true));
    const tooltip = wrapper.findComponent(ElTooltip);
    expect(tooltip.props('content')).toBe('波次设置');
    expect(tooltip.props('placement')).toBe('top');
    expect(tooltip.props('virtualRef')).toBe(target);
    expect(wrapper.find('.target').element).toBe(target);
    wrapper.unmount();
  });
});
