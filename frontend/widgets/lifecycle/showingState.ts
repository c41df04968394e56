import { getCurrentInstance, ref, shallowRef, type Ref, type ShallowRef } from 'vue';
import { whileShown } from './whileShown';

/**
 * Runs `callback` each time the component is shown again after being hidden: the layouts keep
 * pages alive between visits for speed, yet every visit is to begin as the first one did.
 * Outside a component (a composable used on its own) there is no showing, and nothing to do.
 */
export function onShownAgain(callback: () => void): void {
  if (!getCurrentInstance()) return;
  let shownBefore = false;
  whileShown(
    () => {
      if (shownBefore) callback();
      shownBefore = true;
    },
    () => undefined,
  );
}

/**
 * A page's working state (its tab, selection, picked card, open editor, list page): `initial()`
 * when the page is set up and again on every later showing, so a page kept alive between visits
 * comes back as on its first showing.
 */
export function showingRef<T>(initial: () => T): Ref<T> {
  const state = ref(initial()) as Ref<T>;
  onShownAgain(() => (state.value = initial()));
  return state;
}

/**
 * showingRef for a value replaced whole, never changed inside: one still holding what the last
 * showing began with is left as it is, so what shows it is not drawn again for nothing.
 */
export function showingShallowRef<T>(initial: () => T): ShallowRef<T> {
  let fresh = initial();
  const state = shallowRef(fresh);
  onShownAgain(() => {
    if (state.value !== fresh) state.value = fresh = initial();
  });
  return state;
}
