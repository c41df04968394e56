import { describe, expect, it } from 'vitest';
import { lineWindow, OVERSCAN_LINES as O, UNMEASURED_LINES as U } from './lineWindow';

describe('lineWindow', () => {
  it.each([
    { what: 'a short text, whole', lines: 50, top: 0, height: 600, expected: { first: 0, end: 50 } },
    { what: 'the top of a long text', lines: 10_000, top: 0, height: 630, expected: { first: 0, end: 30 + O } },
    { what: 'the middle, with lines beyond both edges', lines: 10_000, top: 2100, height: 630, expected: { first: 100 - O, end: 130 + O } },
    { what: 'a line cut by the top edge is drawn', lines: 10_000, top: 2110, height: 630, expected: { first: 100 - O, end: 130 + O } },
    { what: 'the bottom', lines: 1000, top: 21_000 - 630, height: 630, expected: { first: 970 - O, end: 1000 } },
    { what: 'scrolled past the end (text shortened)', lines: 10, top: 21_000, height: 630, expected: { first: 10, end: 10 } },
    { what: 'not laid out yet', lines: 10_000, top: 0, height: 0, expected: { first: 0, end: U + O } },
    { what: 'an empty text', lines: 0, top: 0, height: 630, expected: { first: 0, end: 0 } },
  ])('$what', ({ lines, top, height, expected }) => {
    expect(lineWindow(lines, 21, top, height)).toEqual(expected);
  });
});
