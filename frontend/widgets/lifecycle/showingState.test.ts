import { mount } from '@vue/test-utils';
import { describe, expect, it } from 'vitest';
import { defineComponent, h, KeepAlive, nextTick, ref, type Ref } from 'vue';
import { showingRef, showingShallowRef } from './showingState';

/** A page with working state, kept alive behind an empty one; `state` is its working state. */
function mountKeptPage(make: (initial: () => number) => Ref<number>, source: Ref<number>) {
  const states: Ref<number>[] = [];
  const Page = defineComponent({
    setup() {
      const state = make(() => source.value);
      states.push(state);
      return () => h('p', String(state.value));
    },
  });
  const shown = ref(true);
  const Host = defineComponent({ setup: () => () => h(KeepAlive, null, [shown.value ? h(Page, { key: 'page' }) : h('i', { key: 'other' })]) });
  const wrapper = mount(Host);
  const toggle = async () => {
    shown.value = !shown.value;
    await nextTick();
  };
  return { states, toggle, wrapper };
}

describe('showingRef', () => {
  it.each([
    ['showingRef', showingRef<number>],
    ['showingShallowRef', showingShallowRef<number>],
  ])('%s begins anew, read afresh, on every showing of a page kept alive', async (_, make) => {
    const source = ref(1);
    const { states, toggle, wrapper } = mountKeptPage(make, source);
    const [state] = states;
    state.value = 7;
    await toggle();
    expect(state.value).toBe(7);
    source.value = 2;
    await toggle();
    expect(states).toHaveLength(1);
    expect(state.value).toBe(2);
    expect(wrapper.text()).toBe('2');
    wrapper.unmount();
  });

  it('showingShallowRef keeps a value it began the showing with', async () => {
    const blank = () => ({ open: false });
    const made: object[] = [];
    const { states, toggle, wrapper } = mountKeptPage((initial) => {
      const state = showingShallowRef(() => {
        made.push(blank());
        return initial();
      });
      return state;
    }, ref(1));
    await toggle();
    await toggle();
    expect(made).toHaveLength(1);
    states[0].value = 5;
    await toggle();
    await toggle();
    expect(made).toHaveLength(2);
    expect(states[0].value).toBe(1);
    wrapper.unmount();
  });
});
