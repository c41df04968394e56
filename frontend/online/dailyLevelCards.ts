// Reads the online service's list of daily levels, in any of its answer shapes, into one flat
// list of cards. The answer is untrusted: every text a card carries is a string, a reward is an
// object, and a detail path that would leave the service is dropped (the card then cannot be
// imported).
import { hasOwn, isRecord, type PlainObject } from '../document/plainData';
import { levelsOfDate, todayKey, type LevelDateMap } from './levelDates';

/** What a level gives; `value` is the amount as the service writes it. */
export interface DailyLevelReward {
  type?: unknown;
  value?: unknown;
  [key: string]: unknown;
}

/** One daily level as the dialogs show and import it. */
export interface DailyLevelCard {
  id: unknown;
  name: string;
  /** Always equal to `name`. */
  title: string;
  description: string;
  type: string;
  icon: string;
  difficulty: string;
  reward: DailyLevelReward | null;
  /** The detail path as the service gave it (the import refuses one that leaves the service); empty when none. */
  api: string;
  /** Only on cards of the main answer shape. */
  isToday?: boolean;
  /** The raw entry the card was made from. */
  data: unknown;
  /** True while the card is being imported. */
  importing?: boolean;
}

/** What a card is made of, before the defaults of the answer's shape apply. */
interface CardSource {
  id: unknown;
  name: unknown;
  description: string;
  type: unknown;
  icon: unknown;
  difficulty: unknown;
  reward: unknown;
  api: unknown;
  data: unknown;
}

const DEFAULT_DIFFICULTY = '普通';

/** The service leaves a value out by sending nothing, null, false, 0 or the empty text. */
export function isAbsent(value: unknown): boolean {
  return !value;
}

/** A member of a value that may be anything: lists, texts and numbers have no members here. */
function member(value: unknown, key: string): unknown {
  return isRecord(value) && hasOwn(value, key) ? value[key] : undefined;
}

/** A text of the answer, or `fallback` when it is absent; numbers read as their digits. */
function text(value: unknown, fallback: string): string {
  if (typeof value === 'string' && value !== '') return value;
  if (typeof value === 'number' && value !== 0 && Number.isFinite(value)) return String(value);
  return fallback;
}

function descriptionOf(level: unknown): string {
  return text(member(level, 'description'), text(member(level, 'desc'), ''));
}

/** Reads the fields of one level object, of any shape. */
function sourceOf(level: unknown, data: unknown): CardSource {
  return {
    id: member(level, 'id'),
    name: member(level, 'name'),
    description: descriptionOf(level),
    type: member(level, 'type'),
    icon: member(level, 'icon'),
    difficulty: member(level, 'difficulty'),
    reward: member(level, 'reward'),
    api: member(level, 'api'),
    data,
  };
}

interface ShapeDefaults {
  id: unknown;
  name: string;
  type: string;
  icon: string;
  reward: () => DailyLevelReward | null;
  api: string;
}

function card(source: CardSource, defaults: ShapeDefaults): DailyLevelCard {
  const name = text(source.name, defaults.name);
  const api = isAbsent(source.api) ? defaults.api : source.api;
  return {
    id: isAbsent(source.id) ? defaults.id : source.id,
    name,
    title: name,
    description: source.description,
    type: text(source.type, defaults.type),
    icon: text(source.icon, defaults.icon),
    difficulty: text(source.difficulty, DEFAULT_DIFFICULTY),
    reward: isRecord(source.reward) ? source.reward : defaults.reward(),
    api: typeof api === 'string' ? api : '',
    data: source.data,
  };
}

const noReward = () => null;

/** `LevelList` with `LevelMeta`: the levels in list order, today's marked from `LevelDateMap`. */
function mainShapeCards(answer: PlainObject, now: Date): DailyLevelCard[] {
  const list = answer.LevelList;
  if (!Array.isArray(list)) throw new TypeError('每日关卡列表 LevelList 不是列表');
  const meta = answer.LevelMeta;
  const dateMap = levelDateMapOf(answer);
  const today = todayKey(dateMap, now);
  const todaysLevels = levelsOfDate(dateMap, today);
  const isToday = new Set(todaysLevels);
  console.log('API数据中的今日日期:', today, '今日关卡:', todaysLevels);
  console.log('LevelDateMap:', dateMap);
  return list.map((entry) => {
    const found = typeof entry === 'string' || typeof entry === 'number' ? member(meta, String(entry)) : undefined;
    const levelMeta = isRecord(found) ? found : {};
    const cardOfEntry = card(
      { ...sourceOf(levelMeta, levelMeta), id: undefined },
      {
        id: Number.parseInt(String(entry), 10),
        name: `关卡 ${String(entry)}`,
        type: '未知类型',
        icon: 'Noone',
        reward: () => ({ type: 'Coin', value: '0' }),
        api: `/get_daily_level/${String(entry)}`,
      },
    );
    return { ...cardOfEntry, isToday: isToday.has(entry) };
  });
}

/** A list of level objects, in list order. */
function listShapeCards(answer: unknown[]): DailyLevelCard[] {
  return answer.map((element, i) => {
    if (element === null || element === undefined) throw new TypeError(`每日关卡列表第 ${i + 1} 项为空`);
    const source = sourceOf(element, member(element, 'data') || element);
    return card(
      { ...source, name: text(source.name, text(member(element, 'title'), '')) },
      { id: i, name: `关卡 ${i + 1}`, type: '', icon: '', reward: noReward, api: '' },
    );
  });
}

/** Keys written as whole numbers without sign or leading zero come first, by their value. */
const CANONICAL_NUMBER = /^(0|[1-9]\d*)$/;

function byNumericValue(a: string, b: string): number {
  return a.length - b.length || (a < b ? -1 : a > b ? 1 : 0);
}

/** An object keyed by level id: its numeric keys whose values are objects or lists. */
function idKeyedShapeCards(answer: PlainObject): DailyLevelCard[] {
  const kept = Object.keys(answer).filter((key) => /^\d+$/.test(key) && typeof answer[key] === 'object' && answer[key] !== null);
  const ordered = [
    ...kept.filter((key) => CANONICAL_NUMBER.test(key)).sort(byNumericValue),
    ...kept.filter((key) => !CANONICAL_NUMBER.test(key)),
  ];
  return ordered.map((key) => {
    const value = answer[key];
    return card(sourceOf(value, member(value, 'data') || value), {
      id: Number.parseInt(key, 10),
      name: `关卡 ${key}`,
      type: '',
      icon: '',
      reward: noReward,
      api: '',
    });
  });
}

/** A text, a number or true: one card that cannot be imported. */
function singleCard(answer: unknown): DailyLevelCard {
  return card(sourceOf(undefined, answer), { id: 0, name: '关卡', type: '', icon: '', reward: noReward, api: '' });
}

/** The answer's `LevelDateMap`, or an empty map when it has none (or not an object). */
export function levelDateMapOf(answer: unknown): LevelDateMap {
  const map = member(answer, 'LevelDateMap');
  return isRecord(map) ? map : {};
}

/**
 * The cards of a parsed list answer, whatever its shape. Fails when the answer cannot be read:
 * a `LevelList` that is not a list, or an empty element of a list answer.
 */
export function normalizeDailyLevels(answer: unknown, now: Date = new Date()): DailyLevelCard[] {
  if (isAbsent(answer)) return [];
  if (isRecord(answer) && !isAbsent(answer.LevelList) && !isAbsent(answer.LevelMeta)) {
    return mainShapeCards(answer, now);
  }
  if (Array.isArray(answer)) return listShapeCards(answer);
  if (isRecord(answer)) return idKeyedShapeCards(answer);
  return [singleCard(answer)];
}
