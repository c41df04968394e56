import { effect, nextTick, onScopeDispose, watch } from 'vue';
import { isFillingDefaults } from './defaultsFill';
import type { DocumentContext } from './types';

/** Reads every member at every depth, so that the running effect depends on all of them. */
function touchDeep(value: unknown, seen: Set<object>): void {
  if (typeof value !== 'object' || value === null || seen.has(value)) return;
  seen.add(value);
  if (Array.isArray(value)) {
    for (let index = 0; index < value.length; index++) touchDeep(value[index], seen);
  } else {
    for (const key of Object.keys(value)) touchDeep((value as Record<string, unknown>)[key], seen);
  }
}

/**
 * Marks the document as changed on any change inside what `source` reads, unless the file
 * manager is loading or a defaults fill is running. The check runs at the moment of the change
 * (a later check could no longer tell a user's edit from a fill). Once the document counts as
 * changed, further changes cannot add anything, so the costly deep re-reading waits until the
 * mark is cleared. Call inside an effect scope; stopping the scope stops the marking.
 */
export function installChangeMarking(source: () => unknown, context: DocumentContext): void {
  let retrackQueued = false;
  let stopped = false;
  const tracker = effect(() => touchDeep(source(), new Set()), { scheduler: onChange });

  function onChange(): void {
    if (!context.loading && !isFillingDefaults()) context.hasChanges = true;
    if (!context.hasChanges) queueRetrack();
  }

  // Values added since the last reading (a new list entry, a new document) are read again.
  function queueRetrack(): void {
    if (retrackQueued) return;
    retrackQueued = true;
    void nextTick(() => {
      retrackQueued = false;
      if (!stopped) tracker();
    });
  }

  // Cleared by a save or a load: from now on every change counts again.
  watch(
    () => context.hasChanges,
    (changed) => {
      if (!changed && !stopped) tracker();
    },
    { flush: 'sync' },
  );
  onScopeDispose(() => {
    stopped = true;
  });
}
