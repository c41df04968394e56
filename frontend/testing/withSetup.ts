// Runs a composable inside a small mounted component, so that its lifecycle hooks run
// (tests only). Unmount the returned wrapper to run the unmount hooks.
import { mount, type VueWrapper } from '@vue/test-utils';
import { defineComponent, h } from 'vue';

export function withSetup<T>(composable: () => T): [T, VueWrapper] {
  let result!: T;
  const wrapper = mount(
    defineComponent({
      setup() {
        result = composable();
        return () => h('div');
      },
    }),
  );
  return [result, wrapper];
}
