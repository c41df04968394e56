// The keyboard as a person uses it: every press goes through WebDriver's input actions to
// whatever has the focus, with the page's own key handling in between.

export const KEY = {
  enter: '\uE007',
  escape: '\uE00C',
  control: '\uE009',
  shift: '\uE008',
  backspace: '\uE003',
  tab: '\uE004',
  space: '\uE00D',
  arrowUp: '\uE013',
  arrowDown: '\uE015',
  end: '\uE010',
};

const keyboard = (actions) => ({ type: 'key', id: 'keyboard', actions });

/** Presses and releases keys one after the other; a string types its letters (`KEY` names the others). */
export function pressKeys(app, ...presses) {
  const actions = presses.flatMap((press) => [...press]).flatMap((value) => [
    { type: 'keyDown', value },
    { type: 'keyUp', value },
  ]);
  return app.session.command('POST', '/actions', { actions: [keyboard(actions)] });
}

/** Presses `key` with Control held (and Shift, with `shift`): Ctrl+S, Ctrl+A, Ctrl+Shift+S. */
export function pressWithControl(app, key, { shift = false } = {}) {
  const held = shift ? [KEY.control, KEY.shift] : [KEY.control];
  const actions = [
    ...held.map((value) => ({ type: 'keyDown', value })),
    { type: 'keyDown', value: key },
    { type: 'keyUp', value: key },
    ...held.reverse().map((value) => ({ type: 'keyUp', value })),
  ];
  return app.session.command('POST', '/actions', { actions: [keyboard(actions)] });
}
