// The dialogue's record: its defaults and the lines that " 添加对话 " makes.
import { isRecord } from '../../document/plainData';
import type { LevelDocument, TalkLine } from '../../document/types';
import type { SelectOption } from '../../document/useOptionList';
import { cleanHandLine } from './handItems';

export interface TalkOptionLists {
  npc: readonly { value: unknown }[];
  anime: readonly { value: unknown }[];
  audio: readonly { value: unknown }[];
  mode: readonly { value: unknown }[];
}

/** The choices a line offers, each from its list in the options file. */
export type TalkOptions = Record<'npc' | 'anime' | 'audio' | 'mode' | 'arg', SelectOption[]>;

/**
 * Fills the dialogue's defaults. A `Talk` that is present but no record (a list, say) is left
 * as it is: the page shows it read-only rather than replacing what the file holds.
 */
export function fillTalkDefaults(document: LevelDocument): void {
  const given: unknown = document.Talk;
  // A text stands for an empty dialogue, as files store one.
  if (given === undefined || given === null || typeof given === 'string') document.Talk = { SaveKey: '', Talk: [] };
  const talk = document.Talk;
  if (!isRecord(talk)) return;
  if (talk.Talk === undefined) talk.Talk = [];
  if (!Array.isArray(talk.Talk)) return;
  for (const line of talk.Talk) if (isRecord(line)) cleanHandLine(line);
}

const firstValue = (list: readonly { value: unknown }[], fallback: string): unknown =>
  list.length > 0 ? list[0].value : fallback;

/** A new line: the first value of each option list, or the fixed fallback when a list is empty. */
export function newTalkLine(options: TalkOptionLists): TalkLine {
  return {
    Npc: firstValue(options.npc, 'CrazyDave'),
    Anime: firstValue(options.anime, 'SmallTalk'),
    Audio: firstValue(options.audio, 'CrazyDaveShort'),
    Mode: firstValue(options.mode, 'Default'),
    Text: '',
  } as TalkLine;
}
