// The keyboard as a person uses it: every press goes through WebDriver's input actions to
// whatever has the focus, with the page's own key handling in between.

export const KEY = {
  enter: '\uE007',
  escape: '\uE00C',
  control: '\uE009',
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

/** Presses `key` with Control held: Ctrl+S, Ctrl+A. */
export function pressWithControl(app, key) {
  const actions = [
    { type: 'keyDown', value: KEY.control },
    { type: 'keyDown', value: key },
    { type: 'keyUp', value: key },
    { type: 'keyUp', value: KEY.control },
  ];
  return app.session.command('POST', '/actions', { actions: [keyboard(actions)] });
}
