// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { LevelDocument } from '../../document/types';
import { fillTalkDefaults, newTalkLine } from './talkLines';

describe('fillTalkDefaults', () => {
  it.each([
    [{}, { Talk: { SaveKey: '', Talk: [] } }],
    [{ Talk: null }, { Talk: { SaveKey: '', Talk: [] } }],
    [{ Talk: '' }, { Talk: { SaveKey: '', Talk: [] } }],
    [{ Talk: { SaveKey: 'k' } }, { Talk: { SaveKey: 'k', Talk: [] } }],
    [{ Talk: [{ Npc: 'a' }] }, { Talk: [{ Npc: 'a' }] }],
    [
      { Talk: { Talk: [{ Mode: 'Default', Arg: ['x'] }, 5, { Mode: 'Hand', Arg: ' y ' }] } },
      { Talk: { Talk: [{ Mode: 'Default' }, 5, { Mode: 'Hand', Arg: ['y'] }] } },
    ],
  ])('%j, filled once or twice', (given, expected) => {
    const document = structuredClone(given) as LevelDocument;
    fillTalkDefaults(document);
    expect(document).toEqual(expected);
    fillTalkDefaults(document);
    expect(document).toEqual(expected);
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
