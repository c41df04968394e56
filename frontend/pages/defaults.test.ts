import { describe, expect, it } from 'vitest';
import type { LevelDocument } from '../document/types';
import { fillEventDefaults } from './event/eventLists';
import { insertCopyAfter } from './listCopies';
import { fillTalkDefaults, newTalkLine } from './talk/talkLines';
import { fillTutorialDefaults } from './tutorial/tutorialSteps';

const EMPTY_EVENTS = { EventInit: [], EventReady: [], EventStart: [] };

describe('defaults of the dialogue, tutorial and event records', () => {
  it.each([
    ['Talk', fillTalkDefaults, {}, { Talk: { SaveKey: '', Talk: [] } }],
    ['Talk', fillTalkDefaults, { Talk: null }, { Talk: { SaveKey: '', Talk: [] } }],
    ['Talk', fillTalkDefaults, { Talk: '' }, { Talk: { SaveKey: '', Talk: [] } }],
    ['Talk', fillTalkDefaults, { Talk: { SaveKey: 'k' } }, { Talk: { SaveKey: 'k', Talk: [] } }],
    ['Talk', fillTalkDefaults, { Talk: [{ Npc: 'a' }] }, { Talk: [{ Npc: 'a' }] }],
    [
      'Talk',
      fillTalkDefaults,
      { Talk: { Talk: [{ Mode: 'Default', Arg: ['x'] }, 5, { Mode: 'Hand', Arg: ' y ' }] } },
      { Talk: { Talk: [{ Mode: 'Default' }, 5, { Mode: 'Hand', Arg: ['y'] }] } },
    ],
    ['Tutorial', fillTutorialDefaults, { Tutorial: '' }, { Tutorial: { SaveKey: '', Step: [] } }],
    ['Tutorial', fillTutorialDefaults, { Tutorial: { SaveKey: 's' } }, { Tutorial: { SaveKey: 's', Step: [] } }],
    ['Tutorial', fillTutorialDefaults, { Tutorial: [1] }, { Tutorial: [1] }],
    ['Event', fillEventDefaults, {}, { Event: EMPTY_EVENTS }],
    ['Event', fillEventDefaults, { Event: 'x' }, { Event: EMPTY_EVENTS }],
    ['Event', fillEventDefaults, { Event: { EventReady: [{ EventName: 'a' }] } }, { Event: { ...EMPTY_EVENTS, EventReady: [{ EventName: 'a' }] } }],
    ['Event', fillEventDefaults, { Event: [{ EventName: 'a' }] }, { Event: [{ EventName: 'a' }] }],
  ])('%s: %j', (_key, fill, given, expected) => {
    const document = structuredClone(given) as LevelDocument;
    fill(document);
    expect(document).toEqual(expected);
  });

  it('fills the defaults again without changing anything', () => {
    const document: LevelDocument = {};
    fillTalkDefaults(document);
    fillTutorialDefaults(document);
    fillEventDefaults(document);
    const once = structuredClone(document);
    fillTalkDefaults(document);
    fillTutorialDefaults(document);
    fillEventDefaults(document);
    expect(document).toEqual(once);
  });
});

describe('newTalkLine', () => {
  it('takes the first value of each list, in the order Npc, Anime, Audio, Mode, Text', () => {
    const line = newTalkLine({ npc: [{ value: 'N' }], anime: [{ value: 'A' }], audio: [{ value: 'S' }], mode: [{ value: 'M' }] });
    expect(JSON.stringify(line)).toBe('{"Npc":"N","Anime":"A","Audio":"S","Mode":"M","Text":""}');
  });

  it('falls back to the fixed values when the lists are empty', () => {
    expect(newTalkLine({ npc: [], anime: [], audio: [], mode: [] })).toEqual({
      Npc: 'CrazyDave',
      Anime: 'SmallTalk',
      Audio: 'CrazyDaveShort',
      Mode: 'Default',
      Text: '',
    });
  });
});

describe('insertCopyAfter', () => {
  it('inserts an independent copy right after the element', () => {
    const list: unknown[] = [{ a: [1] }, { b: 2 }];
    insertCopyAfter(list, 0);
    expect(list).toEqual([{ a: [1] }, { a: [1] }, { b: 2 }]);
    expect(list[1]).not.toBe(list[0]);
    (list[1] as { a: number[] }).a.push(2);
    expect(list[0]).toEqual({ a: [1] });
  });
});
