import { shallowRef } from 'vue';

/** Code that loads apart from its user's chunk, once it is first wanted. */
export interface LazyCode<T> {
  /** What was loaded, or undefined until then; read in a render, it updates when the code arrives. */
  current(): T | undefined;
  /** Loads once; a failed load is tried again at the next call. */
  load(): Promise<T>;
}

export function lazyCode<T>(loader: () => Promise<T>): LazyCode<T> {
  const loaded = shallowRef<T>();
  let loading: Promise<T> | undefined;
  return {
    current: () => loaded.value,
    load() {
      loading ??= loader().then(
        (code) => (loaded.value = code),
        (error: unknown) => {
          loading = undefined;
          throw error;
        },
      );
      return loading;
    },
  };
}
