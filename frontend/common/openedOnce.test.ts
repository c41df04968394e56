import { describe, expect, it } from 'vitest';
import { ref } from 'vue';
import { openedOnce } from './openedOnce';

describe('openedOnce', () => {
  it.each([
    { what: 'never opened', start: false, changes: [false], expected: false },
    { what: 'open from the start', start: true, changes: [], expected: true },
    { what: 'opened, then closed again', start: false, changes: [true, false], expected: true },
    { what: 'opened after a while, then closed', start: false, changes: [false, true, false], expected: true },
  ])('$what', ({ start, changes, expected }) => {
    const visible = ref(start);
    const opened = openedOnce(visible);
    for (const change of changes) visible.value = change;
    expect(opened.value).toBe(expected);
  });

  it('follows a getter as it follows a ref', () => {
    const state = ref({ open: false });
    const opened = openedOnce(() => state.value.open);
    expect(opened.value).toBe(false);
    state.value = { open: true };
    state.value = { open: false };
    expect(opened.value).toBe(true);
  });
});
