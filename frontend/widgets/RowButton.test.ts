import { mount } from '@vue/test-utils';
import { describe, expect, it } from 'vitest';
import RowButton from './RowButton.vue';

describe('RowButton', () => {
  it.each<[string, Record<string, unknown>, string[], boolean]>([
    ['a plain button', {}, ['el-button'], false],
    ['a small primary button', { type: 'primary', size: 'small' }, ['el-button', 'el-button--primary', 'el-button--small'], false],
    ['a disabled danger button', { type: 'danger', disabled: true }, ['el-button', 'el-button--danger', 'is-disabled'], true],
  ])('draws %s with Element Plus’s classes', (_case, props, classes, disabled) => {
    const wrapper = mount(RowButton, { props, slots: { default: '复制' } });
    expect(wrapper.classes().sort()).toEqual([...classes].sort());
    expect(wrapper.attributes('type')).toBe('button');
    expect(wrapper.element.disabled).toBe(disabled);
    expect(wrapper.text()).toBe('复制');
  });

  it('reports a click, and none while disabled', async () => {
    const clicks: string[] = [];
    for (const disabled of [false, true]) {
      const wrapper = mount(RowButton, { props: { disabled, onClick: () => clicks.push(String(disabled)) }, attachTo: document.body });
      await wrapper.trigger('click');
      wrapper.unmount();
    }
    expect(clicks).toEqual(['false']);
  });
});
