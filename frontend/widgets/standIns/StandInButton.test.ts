import { mount } from '@vue/test-utils';
import { ElButton } from 'element-plus';
import { describe, expect, it } from 'vitest';
import { Loading, Plus } from '@element-plus/icons-vue';
import StandInButton from './StandInButton.vue';

/**
 * The markup with attributes in one order and what the test DOM alone adds left out: it writes
 * the button's `ariaDisabled` and `autofocus` properties as attributes, where the webview reflects
 * them as `aria-disabled` and leaves an unset `autofocus` out, and keeps an empty class list.
 */
function markup(element: Element): string {
  const copy = element.cloneNode(true) as Element;
  for (const each of [copy, ...copy.querySelectorAll('*')]) {
    const ariaDisabled = each.getAttribute('ariadisabled');
    if (ariaDisabled !== null) each.setAttribute('aria-disabled', ariaDisabled);
    for (const name of ['ariadisabled', 'autofocus']) each.removeAttribute(name);
    if (each.getAttribute('class') === '') each.removeAttribute('class');
    const attributes = [...each.attributes].map(({ name, value }) => [name, value]).sort();
    for (const [name] of attributes) each.removeAttribute(name);
    for (const [name, value] of attributes) each.setAttribute(name, value);
  }
  return copy.outerHTML;
}

describe('StandInButton', () => {
  it.each([
    [{}, '保存'],
    [{ type: 'warning', size: 'small', plain: true }, '删除'],
    [{ type: 'danger', circle: true, icon: Plus }, undefined],
    [{ type: 'primary', icon: Plus }, '新增'],
    [{ disabled: true }, '保存'],
    [{ type: 'danger', size: 'small', link: true }, 'X'],
    [{ size: 'small', loading: true, icon: Plus }, '导入'],
  ] as const)('with %j and the text %j is drawn as Element Plus draws its button', (props, text) => {
    const slots: Record<string, () => string> = text === undefined ? {} : { default: () => text };
    expect(markup(mount(StandInButton, { props, slots }).element)).toBe(markup(mount(ElButton, { props, slots }).element));
  });

  it('is disabled for the pointer and for assistive technology', () => {
    const button = mount(StandInButton, { props: { disabled: true } }).find('button');
    expect(button.attributes('disabled')).toBeDefined();
    expect(button.attributes('aria-disabled')).toBe('true');
  });

  it('shows the icon before the text, as Element Plus does', () => {
    const wrapper = mount(StandInButton, { props: { icon: Plus }, slots: { default: '新增' } });
    expect(wrapper.find('i.el-icon > svg').exists()).toBe(true);
    expect(wrapper.find('i.el-icon + span').text()).toBe('新增');
  });

  it('shows the turning icon in place of its own while loading, and takes no clicks', () => {
    const wrapper = mount(StandInButton, { props: { icon: Plus, loading: true }, slots: { default: '导入' } });
    expect(wrapper.find('i.el-icon.is-loading').element.innerHTML).toBe(mount(Loading).element.outerHTML);
    expect(wrapper.findAll('svg')).toHaveLength(1);
    expect(wrapper.find('button').attributes('disabled')).toBeDefined();
  });

  it('shows no text element without text', () => {
    expect(mount(StandInButton, { props: { icon: Plus } }).find('span').exists()).toBe(false);
  });
});
