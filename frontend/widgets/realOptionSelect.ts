import { shallowRef, type Component } from 'vue';

const loaded = shallowRef<Component>();
let loading: Promise<Component> | undefined;

/** OptionSelect's real select once its code is loaded; read in a render, it updates when the code arrives. */
export function realOptionSelect(): Component | undefined {
  return loaded.value;
}

/** Loads the real select's code once; a failed load is tried again at the next call. */
export function loadRealOptionSelect(): Promise<Component> {
  loading ??= import('./RealOptionSelect.vue').then(
    (module) => (loaded.value = module.default),
    (error: unknown) => {
      loading = undefined;
      throw error;
    },
  );
  return loading;
}
