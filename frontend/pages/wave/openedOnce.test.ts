import { describe, expect, it } from 'vitest';
import { ref } from 'vue';
import { openedOnce } from './openedOnce';

describe('openedOnce', () => {
  it.each([
    { shown: [], expected: false },
    { shown: [false, false], expected: false },
    { shown: [true], expected: true },
    { shown: [true, false], expected: true },
    { shown: [false, true, false], expected: true },
  ])('after the flag went through $shown it is $expected', ({ shown, expected }) => {
    const open = ref(false);
    const opened = openedOnce(open);
    for (const value of shown) {
      open.value = value;
      void opened.value;
    }
    expect(opened.value).toBe(expected);
  });

  it('is true at once for a dialog already open', () => {
    expect(openedOnce(ref(true)).value).toBe(true);
  });
});
