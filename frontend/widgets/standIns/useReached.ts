// A stand-in drawn as Element Plus's markup until the user first reaches it, then the real
// widget, which takes over what reached the stand-in.
import { nextTick, ref } from 'vue';
import { afterPress } from './afterPress';

/** How the user reached a stand-in. */
export type Reach = 'pointer' | 'focus' | 'click';

/** What the real widget does for a focus or a click that reached its stand-in. */
export interface Replay {
  focus(): void;
  /** None where the stand-in does a click's work itself. */
  click?(): void;
}

export function useReached(replay: Replay) {
  const reached = ref(false);

  /**
   * Puts the real widget in place once no press is under way (a press the stand-in took gives its
   * click first); once mounted, the real widget takes the focus or the click.
   */
  function show(how: Reach): void {
    afterPress(() => {
      reached.value = true;
      void nextTick(() => {
        if (how === 'focus') replay.focus();
        if (how === 'click') replay.click?.();
      });
    });
  }

  return { reached, show };
}
