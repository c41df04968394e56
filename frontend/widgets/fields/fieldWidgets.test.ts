import { mount, type VueWrapper } from '@vue/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { h, nextTick } from 'vue';
import { reachedNumber } from '../../testing/interactions';
import BooleanField from './BooleanField.vue';
import InlineNumberPair from './InlineNumberPair.vue';
import NumberField from './NumberField.vue';
import OverrideFieldWrapper from './OverrideFieldWrapper.vue';
import RangeNumberField from './RangeNumberField.vue';
import SelectField from './SelectField.vue';
import TextField from './TextField.vue';

afterEach(() => {
  document.body.innerHTML = '';
});

async function typeNumber(wrapper: VueWrapper, selector: string, text: string): Promise<void> {
  const input = await reachedNumber(wrapper, selector);
  await input.setValue(text);
  await input.trigger('change');
}
const lastEmitted = (wrapper: VueWrapper, event: string) => wrapper.emitted(event)?.at(-1);

describe('plain field widgets', () => {
  it('TextField grows from one row and re-emits what is typed', async () => {
    const wrapper = mount(TextField, { props: { modelValue: 'a', placeholder: '文本' } });
    const area = wrapper.find('textarea');
    expect(area.attributes('placeholder')).toBe('文本');
    await area.setValue('ab');
    expect(lastEmitted(wrapper, 'update:modelValue')).toEqual(['ab']);
  });

  it('BooleanField passes `disabled` to its switch and re-emits a toggle', async () => {
    const wrapper = mount(BooleanField, { props: { modelValue: false } });
    await wrapper.find('.el-switch').trigger('click');
    expect(lastEmitted(wrapper, 'update:modelValue')).toEqual([true]);
    const disabled = mount(BooleanField, { attrs: { disabled: true } });
    expect(disabled.find('.el-switch').classes()).toContain('is-disabled');
  });

  it('NumberField re-emits the number typed', async () => {
    const wrapper = mount(NumberField, { props: { modelValue: 1, min: 0, max: 10 } });
    await typeNumber(wrapper, '.number-field', '7');
    expect(lastEmitted(wrapper, 'update:modelValue')).toEqual([7]);
  });

  it.each([
    [{ endDisabled: true }, false, true],
    [{ disabled: true }, true, true],
    [{}, false, false],
  ])('RangeNumberField %j disables start %s and end %s', (props, start, end) => {
    const wrapper = mount(RangeNumberField, { props });
    expect(wrapper.find('.range-start input').attributes('disabled') !== undefined).toBe(start);
    expect(wrapper.find('.range-end input').attributes('disabled') !== undefined).toBe(end);
  });

  it('RangeNumberField fills only empty placeholders and emits each end on its own', async () => {
    const wrapper: VueWrapper = mount(RangeNumberField, {
      props: {
        start: '3',
        end: null,
        placeholder: '数值',
        endPlaceholder: '最大值（可选）',
        'onUpdate:end': (end: unknown) => wrapper.setProps({ end }),
      },
    });
    expect(wrapper.find('.range-start input').attributes('placeholder')).toBe('数值');
    expect(wrapper.find('.range-end input').attributes('placeholder')).toBe('最大值（可选）');
    expect((wrapper.find('.range-start input').element as HTMLInputElement).value).toBe('3');
    expect(wrapper.find('.range-separator').text()).toBe('~');
    await typeNumber(wrapper, '.range-end', '5');
    expect(lastEmitted(wrapper, 'update:end')).toEqual([5]);
    expect(wrapper.emitted('update:start')).toBeUndefined();
  });

  it('InlineNumberPair shows its captions, has no upper bound and minimums of 0', async () => {
    const wrapper = mount(InlineNumberPair, { props: { leftLabel: '宽<b>', rightLabel: '高', leftValue: 2, rightValue: 3 } });
    expect(wrapper.findAll('.pair-caption').map((caption) => caption.text())).toEqual(['宽<b>', '高']);
    const inputs = wrapper.findAll('.el-input-number');
    expect(inputs[0].find('.el-input-number__decrease').classes()).not.toContain('is-disabled');
    await typeNumber(wrapper, '.pair-half:last-child', '-4');
    expect(lastEmitted(wrapper, 'update:right')).toEqual([0]);
    await typeNumber(wrapper, '.pair-half:first-child', '99999');
    expect(lastEmitted(wrapper, 'update:left')).toEqual([99999]);
  });
});

describe('SelectField', () => {
  async function opened(props: Record<string, unknown>, attrs: Record<string, unknown> = {}) {
    const wrapper = mount(SelectField, { props, attrs, attachTo: document.body });
    await wrapper.find('.el-select__wrapper').trigger('click');
    await nextTick();
    return wrapper;
  }
  const pick = (label: string) =>
    ([...document.querySelectorAll('.el-select-dropdown__item')].find((item) => item.textContent === label) as HTMLElement).click();

  it('offers its options as text under the placeholder "请选择"', async () => {
    const wrapper = await opened({ options: [{ value: 'a', label: '<i>甲</i>' }, { value: 'b' }] });
    expect(wrapper.find('.el-select__placeholder').text()).toBe('请选择');
    pick('<i>甲</i>');
    await nextTick();
    expect(lastEmitted(wrapper, 'update:modelValue')).toEqual(['a']);
    expect(document.querySelector('.el-select-dropdown i')).toBeNull();
  });

  it('emits a list when multiple; options that are no list offer nothing', async () => {
    const wrapper = await opened({ modelValue: [], options: [{ value: 'a' }, { value: 'b' }] }, { multiple: true });
    pick('b');
    await nextTick();
    expect(lastEmitted(wrapper, 'update:modelValue')).toEqual([['b']]);
    document.body.innerHTML = '';
    await opened({ options: 'import:nothing' });
    expect(document.querySelectorAll('.el-select-dropdown__item')).toHaveLength(0);
  });
});

describe('OverrideFieldWrapper', () => {
  function wrapped(props: Record<string, unknown>) {
    return mount(OverrideFieldWrapper, {
      props: { label: '血量', ...props },
      slots: { default: (slot: { disabled: boolean }) => h('input', { class: 'inner', disabled: slot.disabled }) },
    });
  }

  it.each([
    ['', false],
    ['说明', true],
  ])('tooltip %j shows a help icon: %s', (tooltip, shown) => {
    expect(wrapped({ tooltip }).find('.help-tip').exists()).toBe(shown);
  });

  it('disables its widget while inactive and reports the checkbox', async () => {
    const wrapper = wrapped({ active: true });
    expect(wrapper.find('.el-checkbox').text()).toBe('血量');
    expect(wrapper.find('.inner').attributes('disabled')).toBeUndefined();
    await wrapper.find('.el-checkbox input').setValue(false);
    expect(lastEmitted(wrapper, 'update:active')).toEqual([false]);
    await wrapper.setProps({ active: false });
    expect(wrapper.find('.inner').attributes('disabled')).toBeDefined();
  });
});
