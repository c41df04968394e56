// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { LevelDocument } from '../../document/types';
import { fillEventDefaults } from './eventLists';

const EMPTY_EVENTS = { EventInit: [], EventReady: [], EventStart: [] };

describe('fillEventDefaults', () => {
  it.each([
    [{}, { Event: EMPTY_EVENTS }],
    [{ Event: 'x' }, { Event: EMPTY_EVENTS }],
    [{ Event: { EventReady: [{ EventName: 'a' }] } }, { Event: { ...EMPTY_EVENTS, EventReady: [{ EventName: 'a' }] } }],
    [{ Event: [{ EventName: 'a' }] }, { Event: [{ EventName: 'a' }] }],
    [{ Event: { EventInit: null, EventReady: 'oops' } }, { Event: { ...EMPTY_EVENTS, EventReady: 'oops' } }],
  ])('%j, filled once or twice', (given, expected) => {
    const document = structuredClone(given) as LevelDocument;
    fillEventDefaults(document);
    expect(document).toEqual(expected);
    fillEventDefaults(document);
    expect(document).toEqual(expected);
  });
});
