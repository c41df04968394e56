import { mount } from '@vue/test-utils';
import { ElTooltip } from 'element-plus';
import { describe, expect, it, vi } from 'vitest';
import HelpTip from './HelpTip.vue';

describe('HelpTip', () => {
  it('shows its question mark alone until the pointer reaches it, then its text above after a pause', async () => {
    const wrapper = mount(HelpTip, { props: { content: '迷雾起始位置' }, attachTo: document.body });
    const icon = wrapper.find('i.el-icon.help-tip');
    expect(icon.find('svg').exists()).toBe(true);
    expect(wrapper.findComponent(ElTooltip).exists()).toBe(false);
    await icon.trigger('mouseenter');
    await vi.waitFor(() => expect(wrapper.findComponent(ElTooltip).exists()).toBe(true));
    const tooltip = wrapper.findComponent(ElTooltip);
    expect([tooltip.props('content'), tooltip.props('placement'), tooltip.props('showAfter')]).toEqual(['迷雾起始位置', 'top', 300]);
    expect(tooltip.props('virtualRef')).toBe(icon.element);
    wrapper.unmount();
  });
});
