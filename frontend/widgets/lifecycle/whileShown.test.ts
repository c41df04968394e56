import { mount } from '@vue/test-utils';
import { describe, expect, it } from 'vitest';
import { defineComponent, h, KeepAlive, nextTick, ref } from 'vue';
import { whileShown } from './whileShown';

/** A component that logs its showing and hiding, and a host that switches to an empty one. */
function mountHost(keepAlive: boolean) {
  const log: string[] = [];
  const Watched = defineComponent({
    setup() {
      whileShown(
        () => log.push('show'),
        () => log.push('hide'),
      );
      return () => h('p', 'watched');
    },
  });
  const Other = defineComponent({ render: () => h('p', 'other') });
  const shown = ref(true);
  const Host = defineComponent({
    setup() {
      return () => {
        const child = shown.value ? h(Watched, { key: 'watched' }) : h(Other, { key: 'other' });
        return keepAlive ? h(KeepAlive, null, [child]) : child;
      };
    },
  });
  const wrapper = mount(Host);
  const toggle = async () => {
    shown.value = !shown.value;
    await nextTick();
  };
  return { log, toggle, wrapper };
}

describe('whileShown', () => {
  it.each([
    { keepAlive: false, expected: ['show', 'hide', 'show', 'hide'] },
    { keepAlive: true, expected: ['show', 'hide', 'show', 'hide'] },
  ])('shows and hides once per visit (kept alive: $keepAlive)', async ({ keepAlive, expected }) => {
    const { log, toggle, wrapper } = mountHost(keepAlive);
    await toggle();
    await toggle();
    await toggle();
    wrapper.unmount();
    expect(log).toEqual(expected);
  });

  it.each([false, true])('hides once when unmounted while shown (kept alive: %s)', (keepAlive) => {
    const { log, wrapper } = mountHost(keepAlive);
    wrapper.unmount();
    expect(log).toEqual(['show', 'hide']);
  });
});
