import { mount } from '@vue/test-utils';
import { describe, expect, it } from 'vitest';
import { Loading, Plus } from '@element-plus/icons-vue';
import PlainButton from './PlainButton.vue';

describe('PlainButton', () => {
  it.each([
    [{}, ['el-button']],
    [{ type: 'warning', size: 'small', plain: true }, ['el-button', 'el-button--warning', 'el-button--small', 'is-plain']],
    [{ type: 'danger', circle: true }, ['el-button', 'el-button--danger', 'is-circle']],
    [{ disabled: true }, ['el-button', 'is-disabled']],
    [{ type: 'danger', size: 'small', link: true }, ['el-button', 'el-button--danger', 'el-button--small', 'is-link']],
    [{ size: 'small', loading: true }, ['el-button', 'el-button--small', 'is-disabled', 'is-loading']],
  ])('with %j carries the classes of Element Plus %j', (props, classes) => {
    expect(mount(PlainButton, { props }).classes()).toEqual(classes);
  });

  it('is disabled for the pointer and for assistive technology', () => {
    const button = mount(PlainButton, { props: { disabled: true } }).find('button');
    expect(button.attributes('disabled')).toBeDefined();
    expect(button.attributes('aria-disabled')).toBe('true');
  });

  it('shows the icon before the text, as Element Plus does', () => {
    const wrapper = mount(PlainButton, { props: { icon: Plus }, slots: { default: '新增' } });
    expect(wrapper.find('i.el-icon > svg').exists()).toBe(true);
    expect(wrapper.find('i.el-icon + span').text()).toBe('新增');
  });

  it('shows the turning icon in place of its own while loading, and takes no clicks', () => {
    const wrapper = mount(PlainButton, { props: { icon: Plus, loading: true }, slots: { default: '导入' } });
    expect(wrapper.find('i.el-icon.is-loading').element.innerHTML).toBe(mount(Loading).element.outerHTML);
    expect(wrapper.findAll('svg')).toHaveLength(1);
    expect(wrapper.find('button').attributes('disabled')).toBeDefined();
  });

  it('shows no text element without text', () => {
    expect(mount(PlainButton, { props: { icon: Plus } }).find('span').exists()).toBe(false);
  });
});
