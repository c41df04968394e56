import { mount } from '@vue/test-utils';
import { describe, expect, it } from 'vitest';
import { defineComponent, h, KeepAlive, nextTick, ref } from 'vue';
import LongText from './LongText.vue';
import { OVERSCAN_LINES, UNMEASURED_LINES, type Lines } from './lineWindow';

const numbered = (count: number) => Array.from({ length: count }, (_, index) => `line ${index}`);
const linesOf = (text: string): Lines => {
  const all = text.split('\n');
  return { count: all.length, between: (first, end) => all.slice(first, end).join('\n') };
};

describe('LongText', () => {
  it('shows a short text whole, exactly', () => {
    const text = '{\n  "a": 1\n}';
    expect(mount(LongText, { props: { lines: linesOf(text) } }).text()).toBe(text);
  });

  it('draws a long text around the scroll position, in an extent as tall as the whole', async () => {
    const wrapper = mount(LongText, { props: { lines: linesOf(numbered(10_000).join('\n')) } });
    expect(wrapper.find('.long-text__extent').attributes('style')).toContain('height: 210000px');
    expect(wrapper.text().split('\n')).toEqual(numbered(UNMEASURED_LINES + OVERSCAN_LINES));

    // No layout here: the element reports the scroll position a real one would.
    Object.defineProperty(wrapper.element, 'scrollTop', { value: 21 * 5000 });
    await wrapper.trigger('scroll');
    const shown = wrapper.text().split('\n');
    expect(shown[0]).toBe(`line ${5000 - OVERSCAN_LINES}`);
    expect(shown).toContain('line 5100');
    expect(wrapper.find('.long-text__lines').attributes('style')).toContain(`translateY(${21 * (5000 - OVERSCAN_LINES)}px)`);
  });

  it('shows its text from the top again when a page kept alive is shown again', async () => {
    const shown = ref(true);
    const lines = linesOf(numbered(10_000).join('\n'));
    const Host = defineComponent({
      setup: () => () => h(KeepAlive, null, [shown.value ? h(LongText, { key: 'text', lines }) : h('i', { key: 'other' })]),
    });
    const wrapper = mount(Host, { attachTo: document.body });
    const viewport = wrapper.find('.long-text');
    viewport.element.scrollTop = 21 * 5000;
    await viewport.trigger('scroll');
    expect(wrapper.text()).not.toContain('line 0\n');
    shown.value = false;
    await nextTick();
    shown.value = true;
    await nextTick();
    await nextTick();
    expect(viewport.element.scrollTop).toBe(0);
    expect(wrapper.find('.long-text').text().split('\n')[0]).toBe('line 0');
    wrapper.unmount();
  });
});
