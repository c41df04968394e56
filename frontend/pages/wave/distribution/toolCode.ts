// The tool's code is fetched and compiled once the wave page has stood idle a while, so that the
// first opening mounts at once instead of waiting for it; a page switch or the editor's start-up
// never shares its frames with that work. The wait runs only while the page is shown.
import { ref, type Ref } from 'vue';
import { afterNextFrame, inLaterTask, type Cancel } from '../../../common/scheduling';
import { whileShown } from '../../../widgets/lifecycle/whileShown';
import { dropTemplatesReadAhead } from './templates/templateReadAhead';

/** Quiet time on the page, without a press or a key, before the tool's code is fetched. */
export const IDLE_BEFORE_FETCH_MS = 1500;

/** Loads code with `load`; when that fails, the template read started ahead for the tool goes with it. */
export function dropReadAheadOnFailure<T>(load: () => Promise<T>): () => Promise<T> {
  return () =>
    load().catch((error: unknown) => {
      dropTemplatesReadAhead();
      throw error;
    });
}

export const loadDistributionTool = dropReadAheadOnFailure(() => import('./DistributionToolDialog.vue'));

const INPUT = ['pointerdown', 'keydown', 'wheel'] as const;

/**
 * Calls `load` after `idleMs` without input, in a task after a frame has been drawn so that it
 * delays no frame; answers a function that stops waiting, also once the wait is over but the
 * frame or the task is still to come.
 */
export function loadWhenIdle(load: () => Promise<unknown>, idleMs = IDLE_BEFORE_FETCH_MS): () => void {
  let cancelWait: Cancel = () => undefined;
  let cancelLoad: Cancel = () => undefined;
  const stopListening = () => {
    for (const type of INPUT) window.removeEventListener(type, restart, true);
  };
  function restart(): void {
    cancelWait();
    cancelWait = inLaterTask(() => {
      stopListening();
      cancelLoad = afterNextFrame(() => void load().catch(() => undefined));
    }, idleMs);
  }
  for (const type of INPUT) window.addEventListener(type, restart, { capture: true, passive: true });
  restart();
  return () => {
    stopListening();
    cancelWait();
    cancelLoad();
  };
}

/**
 * True once `load` has answered after the calling page stood idle while shown: the wait starts
 * with each showing and stops when the page is hidden, and what arrives while it is hidden
 * counts only from a later showing's wait, so nothing is made for a page the user has left.
 */
export function loadedWhileShownAndIdle(load: () => Promise<unknown>, idleMs = IDLE_BEFORE_FETCH_MS): Readonly<Ref<boolean>> {
  const loaded = ref(false);
  let shown = false;
  let stop: () => void = () => undefined;
  whileShown(
    () => {
      shown = true;
      if (loaded.value) return;
      stop = loadWhenIdle(
        () =>
          load().then(() => {
            if (shown) loaded.value = true;
          }),
        idleMs,
      );
    },
    () => {
      shown = false;
      stop();
    },
  );
  return loaded;
}
