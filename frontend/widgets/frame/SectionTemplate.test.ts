import { enableAutoUnmount, mount } from '@vue/test-utils';
import { ElTooltip } from 'element-plus';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { h } from 'vue';
import SectionTemplate from './SectionTemplate.vue';

// The help tip's tooltip opens after a delay: unmounted with its test, it never opens after the
// page it was mounted in is gone.
enableAutoUnmount(afterEach);

describe('SectionTemplate', () => {
  it('shows the heading, the help tip as text and the controls', async () => {
    const wrapper = mount(SectionTemplate, {
      props: { title: '关卡配置', helpTip: '<b>插值</b>' },
      slots: { default: () => h('p', 'content'), controls: () => h('button', 'switch') },
    });
    expect(wrapper.find('.section-title-text').text()).toBe('关卡配置');
    await wrapper.find('.help-tip').trigger('mouseenter');
    await vi.waitFor(() => expect(wrapper.findComponent(ElTooltip).exists()).toBe(true));
    expect(wrapper.findComponent(ElTooltip).props('content')).toBe('<b>插值</b>');
    expect(wrapper.findComponent(ElTooltip).props('rawContent')).toBe(false);
    expect(wrapper.find('.section-controls').text()).toBe('switch');
  });

  it('leaves out the help icon and the controls when not given', () => {
    const wrapper = mount(SectionTemplate, { props: { title: '阳光配置' } });
    expect(wrapper.find('.help-tip').exists()).toBe(false);
    expect(wrapper.find('.section-controls').exists()).toBe(false);
  });
});
