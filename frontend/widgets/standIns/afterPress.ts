// A stand-in puts the real control in its place only when no press is under way. A click needs
// its press and its release on one element: a swap between the two (the pointer landing on a
// stand-in starts the swap, and automation or a tap presses at that very moment) leaves the
// release on a new element and the click is never given. So is a held Space, which clicks a
// button on its release (Enter clicks on its press). The swap waits for the release and the
// click it gives.

import { inLaterTask } from '../../common/scheduling';

let pointerPressed = false;
let spacePressed = false;
let waiting: (() => void)[] = [];

const pressUnderway = () => pointerPressed || spacePressed;

/** Runs `swap` now when no press is under way, else once the press and its click are over. */
export function afterPress(swap: () => void): void {
  if (pressUnderway()) waiting.push(swap);
  else swap();
}

function settle(): void {
  if (pressUnderway()) return;
  const due = waiting;
  waiting = [];
  for (const swap of due) swap();
}

// The click follows the release within the same task: the swap waits for a later one.
const settleAfterClick = () => inLaterTask(settle);

function release(): void {
  pointerPressed = false;
  settleAfterClick();
}

/** Ends every press: the window lost the focus, and what was held is released elsewhere. */
function releaseAll(): void {
  spacePressed = false;
  release();
}

function watchPresses(target: Window): void {
  const options = { capture: true, passive: true };
  target.addEventListener('pointerdown', () => (pointerPressed = true), options);
  // A press where the pointer was not: WebKit sends the pointer's arrival with the button down,
  // and then the press to the element it hit first, before the press itself reaches the page.
  target.addEventListener('pointerover', (event) => event.buttons !== 0 && (pointerPressed = true), options);
  target.addEventListener('pointerup', release, options);
  target.addEventListener('pointercancel', release, options);
  // A release that never reached the page (the button let go over another window).
  target.addEventListener('pointermove', (event) => pointerPressed && event.buttons === 0 && release(), options);
  target.addEventListener('keydown', (event) => event.key === ' ' && (spacePressed = true), options);
  target.addEventListener(
    'keyup',
    (event) => {
      if (event.key !== ' ') return;
      spacePressed = false;
      settleAfterClick();
    },
    options,
  );
  // The window's own blur only: a control's blur does not bubble, but it passes a capturing listener.
  target.addEventListener('blur', (event) => !(event.target instanceof Node) && releaseAll());
}

// Watching starts with the first stand-in's code, before any press can reach one.
if (typeof window !== 'undefined') watchPresses(window);
