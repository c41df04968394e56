// Page-side set-ups for harness_faults.test.mjs: elements to press, each counting the clicks that
// reach it in window.__clicks. Each runs on a fresh page before any press, so that the page's own
// listeners come before the harness's; each leaves its elements in scope for what a test adds.

/** A button over the layout. */
export const BUTTON = `
  const button = document.createElement('button');
  button.className = 'target';
  button.textContent = '按钮';
  button.style.cssText = 'position: fixed; left: 400px; top: 300px; width: 120px; height: 40px; z-index: 3000';
  window.__clicks = 0;
  button.addEventListener('click', () => window.__clicks++);
  document.body.append(button);`;

/** The button, disabled. */
export const DISABLED_BUTTON = `${BUTTON}
  button.disabled = true;`;

/** An option in a list around it. */
export const OPTION_IN_LIST = `
  const list = document.createElement('ul');
  list.className = 'list';
  list.style.cssText = 'position: fixed; left: 600px; top: 400px; width: 160px; height: 120px; margin: 0; padding: 0; list-style: none; background: white; z-index: 3000';
  const option = document.createElement('li');
  option.className = 'option';
  option.textContent = '选项';
  option.style.cssText = 'height: 30px';
  window.__clicks = 0;
  option.addEventListener('click', () => window.__clicks++);
  list.append(option);
  document.body.append(list);`;

/**
 * The option, and a mask that comes over the page as the pointer arrives: its pointer-down closes
 * the list, and the option leaves the page without a click.
 */
export const OPTION_CLOSED_BY_MASK = `${OPTION_IN_LIST}
  window.addEventListener('pointerover', () => {
    const mask = document.createElement('div');
    mask.className = 'mask';
    mask.style.cssText = 'position: fixed; inset: 0; z-index: 4000';
    mask.addEventListener('pointerdown', () => list.remove());
    document.body.append(mask);
  }, { once: true, capture: true });`;

/** The button, which reloads the page at its click: the page that saw the press is gone. */
export const BUTTON_THAT_RELOADS = `${BUTTON}
  button.addEventListener('click', () => location.reload());`;

// A stand-in: a button drawn as the real one, which gives way to the real button (a new element
// matching .target too, counting its clicks) when `swapOn` reaches it; `moved` places the real one
// elsewhere.
const standIn = (swapOn, { moved = '' } = {}) => `${BUTTON}
  button.addEventListener('${swapOn}', () => {
    const real = button.cloneNode(true);
    real.classList.add('real');
    real.style.left = '${moved}' || real.style.left;
    real.addEventListener('click', () => window.__clicks++);
    button.replaceWith(real);
  }, { once: true });`;

/** A stand-in that gives way at its own click, once the click reached it. */
export const STAND_IN_AT_ITS_CLICK = standIn('click');

/** A stand-in that gives way as the pointer comes, before it presses: the real one takes the press. */
export const STAND_IN_AS_THE_POINTER_COMES = standIn('pointerover');

/**
 * A stand-in that gives way as the pointer comes to a real one drawn elsewhere: the press lands
 * on the page's background.
 */
export const STAND_IN_GIVING_WAY_ELSEWHERE = `${standIn('pointerover', { moved: '700px' })}
  document.getElementById('app').style.display = 'none';`;
