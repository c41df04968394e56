import { describe, expect, it } from 'vitest';
import { ref } from 'vue';
import { openedOnce } from './openedOnce';

describe('openedOnce', () => {
  it.each([
    { what: 'never opened', start: false, changes: [false, false], expected: false },
    { what: 'open from the start', start: true, changes: [], expected: true },
    { what: 'opened, then closed again', start: false, changes: [true, false], expected: true },
    { what: 'opened after a while, then closed', start: false, changes: [false, true, false], expected: true },
  ])('$what', ({ start, changes, expected }) => {
    const open = ref(start);
    const opened = openedOnce(open);
    for (const change of changes) {
      open.value = change;
      void opened.value;
    }
    expect(opened.value).toBe(expected);
  });
});
