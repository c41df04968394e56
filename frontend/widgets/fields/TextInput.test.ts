import { flushPromises, mount, type VueWrapper } from '@vue/test-utils';
import { ElInput } from 'element-plus';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { LONG_TEXT_CHARS } from '../../document/longText';
import { comparableMarkup } from '../../testing/standInDrawing';
import TextInput from './TextInput.vue';

afterEach(() => {
  document.body.innerHTML = '';
});

// The ways the pages use it.
const LINE = { placeholder: '关卡标识（可选）' };
const AREA = { type: 'textarea', rows: 3, placeholder: '输入提示文本' } as const;
const GROWING = { type: 'textarea', autosize: { minRows: 1 }, placeholder: '关卡进入时的描述文本' } as const;

// Element Plus writes the text area's heights, measured, into its style; the drawing's come from
// its sheet. The drawing's copy of the growing text is checked apart.
const markup = (wrapper: VueWrapper) => comparableMarkup(wrapper.html()).replace(/\s(style|data-replica)="[^"]*"/g, '');
const fieldOf = (wrapper: VueWrapper) => wrapper.find<HTMLInputElement | HTMLTextAreaElement>('input, textarea');

async function mountBoth(props: Record<string, unknown>, focused: boolean) {
  const both = [mount(TextInput, { props, attachTo: document.body }), mount(ElInput, { props, attachTo: document.body })];
  await flushPromises();
  for (const wrapper of both) if (focused) await fieldOf(wrapper).trigger('focus');
  await flushPromises();
  return both;
}

describe('TextInput', () => {
  it.each([
    ['a line', LINE],
    ['a line holding a text', { ...LINE, modelValue: '第一关' }],
    ['a disabled line', { ...LINE, disabled: true }],
    ['a text area of three rows', { ...AREA, modelValue: '一\n二' }],
    ['a growing text area', GROWING],
    ['a disabled growing text area', { ...GROWING, modelValue: '说明', disabled: true }],
  ])('draws %s as Element Plus does, focused or not', async (_, props) => {
    for (const focused of [false, true]) {
      const [drawn, real] = await mountBoth({ class: 'level-name', ...props }, focused);
      expect(markup(drawn)).toBe(markup(real));
      expect(fieldOf(drawn).element.value).toBe(fieldOf(real).element.value);
    }
  });

  it('marks its frame focused, as Element Plus does', async () => {
    const [drawn] = await mountBoth(LINE, true);
    expect(drawn.find('.el-input__wrapper').classes()).toContain('is-focus');
    await fieldOf(drawn).trigger('blur');
    expect(drawn.find('.el-input__wrapper').classes()).not.toContain('is-focus');
  });

  it.each([
    ['its text', '一\n二', '一\n二'],
    ['its placeholder while empty', '', GROWING.placeholder],
  ])('grows a text area with a copy of %s', (_, modelValue, copied) => {
    expect(mount(TextInput, { props: { ...GROWING, modelValue } }).attributes('data-replica')).toBe(copied);
    expect(mount(TextInput, { props: { ...AREA, modelValue } }).attributes('data-replica')).toBeUndefined();
  });

  it.each([['text'], ['textarea']] as const)('reports what is typed into a %s, once for each change', async (type) => {
    const wrapper = mount(TextInput, { props: { type, modelValue: 'a' } });
    await fieldOf(wrapper).setValue('ab');
    await fieldOf(wrapper).trigger('input');
    expect(wrapper.emitted('update:modelValue')).toEqual([['ab']]);
  });

  it.each([['blur'], ['keyup'], ['input']])("passes the owner's %s listener to its field, beside its own", async (event) => {
    const listener = vi.fn();
    const wrapper = mount(TextInput, { props: { modelValue: 'a' }, attrs: { [`on${event[0].toUpperCase()}${event.slice(1)}`]: listener } });
    fieldOf(wrapper).element.value = 'ab';
    await fieldOf(wrapper).trigger(event);
    expect(listener).toHaveBeenCalledOnce();
    expect(wrapper.emitted('update:modelValue')).toEqual(event === 'input' ? [['ab']] : undefined);
  });

  it('reports a composed word once it is chosen, and grows with the composition meanwhile', async () => {
    const wrapper = mount(TextInput, { props: { ...GROWING, modelValue: '' } });
    const area = fieldOf(wrapper);
    await area.trigger('compositionstart');
    await area.setValue('guan');
    await area.trigger('compositionupdate');
    expect(wrapper.emitted('update:modelValue')).toBeUndefined();
    expect(wrapper.attributes('data-replica')).toBe('guan');
    area.element.value = '关';
    await area.trigger('compositionend');
    await flushPromises();
    expect(wrapper.emitted('update:modelValue')).toEqual([['关']]);
  });

  it('shows its value again when the owner keeps it, and a new value from the owner', async () => {
    const wrapper = mount(TextInput, { props: { modelValue: 'a' } });
    await fieldOf(wrapper).setValue('ab');
    await flushPromises();
    expect(fieldOf(wrapper).element.value).toBe('a');
    await wrapper.setProps({ modelValue: 'c' });
    expect(fieldOf(wrapper).element.value).toBe('c');
  });

  it('focuses its field when asked, or when its frame is clicked', async () => {
    const wrapper = mount(TextInput, { props: LINE, attachTo: document.body });
    (wrapper.vm as unknown as { focus: () => void }).focus();
    expect(document.activeElement).toBe(fieldOf(wrapper).element);
    fieldOf(wrapper).element.blur();
    await wrapper.find('.el-input__wrapper').trigger('click');
    expect(document.activeElement).toBe(fieldOf(wrapper).element);
  });

  it.each([
    ['a text box', 'short', 'textarea', true],
    ['a line', 'short', 'text', true],
    ['a long text in a text box', 'x'.repeat(LONG_TEXT_CHARS + 1), 'textarea', false],
    ['a long text in a line', 'x'.repeat(LONG_TEXT_CHARS + 1), 'text', false],
  ] as const)('shows %s %s', (_, modelValue, type, editable) => {
    const wrapper = mount(TextInput, { props: { modelValue, type, class: 'level-name' } });
    expect(wrapper.find('input, textarea').exists()).toBe(editable);
    expect(wrapper.classes()).toContain('level-name');
    if (!editable) {
      expect(wrapper.text().length).toBeLessThan(2000);
      expect(wrapper.find('.long-text__note').text()).toContain(`共 ${LONG_TEXT_CHARS + 1} 个字符`);
    }
  });
});
