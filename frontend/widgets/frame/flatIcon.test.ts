import { Calendar, EditPen } from '@element-plus/icons-vue';
import { mount } from '@vue/test-utils';
import { describe, expect, it } from 'vitest';
import { defineComponent, h, nextTick, ref, type Component } from 'vue';
import { flatIcon } from './flatIcon';

const markup = (icon: Component) => mount(icon).element.outerHTML;

describe('flatIcon', () => {
  it.each([[EditPen], [Calendar]])('draws the markup of the icon component %#, without its instance', (icon) => {
    const wrapper = mount(() => h('i', { class: 'el-icon' }, [h(flatIcon(icon))]));
    expect(wrapper.find('i').element.outerHTML).toBe(`<i class="el-icon">${markup(icon)}</i>`);
    expect(wrapper.findComponent(icon).exists()).toBe(false);
  });

  it('draws an icon any number of times, through updates and removals around it', async () => {
    const count = ref(2);
    const text = ref('a');
    const Host = defineComponent(
      () => () =>
        h('div', [h('span', text.value), ...Array.from({ length: count.value }, (_, index) => h('i', { key: index }, [h(flatIcon(EditPen))]))]),
    );
    const wrapper = mount(Host);
    text.value = 'b';
    await nextTick();
    count.value = 1;
    await nextTick();
    count.value = 3;
    await nextTick();
    expect(wrapper.findAll('i > svg')).toHaveLength(3);
    expect(wrapper.findAll('i').every((each) => each.element.outerHTML === `<i>${markup(EditPen)}</i>`)).toBe(true);
    wrapper.unmount();
  });
});
