import { mount } from '@vue/test-utils';
import { ElOption, ElOptionGroup, ElSelect } from 'element-plus';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { h, nextTick } from 'vue';
import { isMobilePlatform } from '../../common/mobile';
import SmartSelect from './SmartSelect.vue';

function mountSelect(mobile: boolean, props: Record<string, unknown> = {}) {
  return mount(SmartSelect, {
    props: { modelValue: 'a', filterable: true, ...props },
    slots: { default: () => h('span', { class: 'passed-option' }) },
    global: { provide: { [isMobilePlatform]: mobile } },
    attachTo: document.body,
  });
}

const filtering = (wrapper: ReturnType<typeof mountSelect>) => wrapper.findComponent(ElSelect).props('filterable');

function pointer(type: string, pointerType: string): Event {
  const event = new Event(type, { bubbles: true });
  Object.defineProperty(event, 'pointerType', { value: pointerType });
  return event;
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('SmartSelect', () => {
  it('filters on the desktop exactly when asked to', () => {
    for (const filterable of [true, false]) {
      const wrapper = mountSelect(false, { filterable });
      expect(filtering(wrapper)).toBe(filterable);
      wrapper.unmount();
    }
  });

  it.each([
    ['touch events', 'touchstart', 'touchend'],
    ['touch pointers', 'pointerdown', 'pointerup'],
  ])('on the mobile platform filters only after a long press (%s), until the list closes', async (_, down, up) => {
    const wrapper = mountSelect(true);
    const press = (type: string) => wrapper.find('.smart-select').element.dispatchEvent(type.startsWith('pointer') ? pointer(type, 'touch') : new Event(type));
    expect(filtering(wrapper)).toBe(false);

    press(down);
    vi.advanceTimersByTime(399);
    press(up);
    vi.advanceTimersByTime(10);
    await nextTick();
    expect(filtering(wrapper)).toBe(false);

    press(down);
    vi.advanceTimersByTime(400);
    await nextTick();
    expect(filtering(wrapper)).toBe(true);

    wrapper.findComponent(ElSelect).vm.$emit('visible-change', false);
    await nextTick();
    expect(filtering(wrapper)).toBe(false);
    expect(wrapper.emitted('visible-change')).toEqual([[false]]);
    wrapper.unmount();
  });

  it.each([
    ['a mouse pointer', { filterable: true }, 'mouse'],
    ['a disabled select', { disabled: true }, 'touch'],
  ])('ignores a long press of %s', async (_, props, pointerType) => {
    const wrapper = mountSelect(true, props);
    wrapper.find('.smart-select').element.dispatchEvent(pointer('pointerdown', pointerType));
    vi.advanceTimersByTime(1000);
    await nextTick();
    expect(filtering(wrapper)).toBe(false);
    wrapper.unmount();
  });

  it('passes the options through and reports a choice', async () => {
    const wrapper = mount(SmartSelect, {
      props: { modelValue: 'a' },
      slots: { default: () => ['a', 'b'].map((value) => h(ElOption, { value, label: value.toUpperCase() })) },
      global: { provide: { [isMobilePlatform]: false } },
      attachTo: document.body,
    });
    await wrapper.find('.el-select__wrapper').trigger('click');
    await vi.runAllTimersAsync();
    const options = [...document.body.querySelectorAll<HTMLElement>('.el-select-dropdown__item')];
    expect(options.map((option) => option.textContent)).toEqual(['A', 'B']);
    options[1].click();
    expect(wrapper.emitted('update:modelValue')).toEqual([['b']]);
    wrapper.unmount();
  });

  it('shows every option when opened again while its list still fades out after a choice', async () => {
    const wrapper = mount(SmartSelect, {
      props: { modelValue: 'a' },
      slots: { default: () => h(ElOptionGroup, { label: 'G' }, () => ['a', 'b'].map((value) => h(ElOption, { value, label: value.toUpperCase() }))) },
      global: { provide: { [isMobilePlatform]: false } },
      attachTo: document.body,
    });
    const open = async () => {
      await wrapper.find('.el-select__wrapper').trigger('click');
      await vi.runAllTimersAsync();
    };
    const shownOptions = () =>
      [...document.body.querySelectorAll<HTMLElement>('.el-select-dropdown__item')]
        .filter((option) => !option.closest('[style*="display: none"]'))
        .map((option) => option.textContent);
    await open();
    document.body.querySelectorAll<HTMLElement>('.el-select-dropdown__item')[1].click();
    await wrapper.setProps({ modelValue: 'b' });
    await open();
    expect(shownOptions()).toEqual(['A', 'B']);
    wrapper.unmount();
  });

  it('stops a pending long press when unmounted', () => {
    const wrapper = mountSelect(true);
    wrapper.find('.smart-select').element.dispatchEvent(new Event('touchstart'));
    wrapper.unmount();
    expect(vi.getTimerCount()).toBe(0);
  });
});
