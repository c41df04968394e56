import { mount } from '@vue/test-utils';
import { describe, expect, it } from 'vitest';
import { LONG_TEXT_CHARS } from '../document/longText';
import TextInput from './TextInput.vue';

describe('TextInput', () => {
  it.each([
    ['a text box', 'short', 'textarea', true],
    ['a line', 'short', 'text', true],
    ['a long text in a text box', 'x'.repeat(LONG_TEXT_CHARS + 1), 'textarea', false],
    ['a long text in a line', 'x'.repeat(LONG_TEXT_CHARS + 1), 'text', false],
  ])('shows %s %s', (_, modelValue, type, editable) => {
    const wrapper = mount(TextInput, { props: { modelValue, type, class: 'level-name' } });
    expect(wrapper.find('input, textarea').exists()).toBe(editable);
    expect(wrapper.classes()).toContain('level-name');
    if (!editable) {
      expect(wrapper.text().length).toBeLessThan(2000);
      expect(wrapper.find('.long-text__note').text()).toContain(`共 ${LONG_TEXT_CHARS + 1} 个字符`);
    }
  });
});
