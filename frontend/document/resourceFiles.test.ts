// @vitest-environment node
// Shape checks of the three resource files that the editor reads at start-up
// (config/default.json, config/options.json, config/templates.json).
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { referenceParts, resolveImportReference } from './importReference';
import { prepareOptions } from './ResourceService';

type Json = null | boolean | number | string | Json[] | { [key: string]: Json };
type JsonObject = { [key: string]: Json };

const CONFIG_DIR = fileURLToPath(new URL('../../config/', import.meta.url));
const FILE_NAMES = ['default.json', 'options.json', 'templates.json'] as const;
type FileName = (typeof FILE_NAMES)[number];

const rawFiles = new Map<FileName, Buffer>(
  FILE_NAMES.map((name) => [name, readFileSync(`${CONFIG_DIR}${name}`)]),
);
const textOf = (name: FileName): string =>
  new TextDecoder('utf-8', { fatal: true }).decode(rawFiles.get(name));
const objectOf = (name: FileName): JsonObject => JSON.parse(textOf(name)) as JsonObject;

const isObject = (value: Json | undefined): value is JsonObject =>
  typeof value === 'object' && value !== null && !Array.isArray(value);
const isStringList = (value: Json | undefined): value is string[] =>
  Array.isArray(value) && value.every((item) => typeof item === 'string');
const objectsIn = (value: Json | undefined): JsonObject[] =>
  Array.isArray(value) ? value.filter(isObject) : [];

const options = objectOf('options.json');
const templates = objectOf('templates.json');
const defaultLevel = objectOf('default.json');

const IMPORT_PREFIX = 'import:';
const LEVEL_KEYS = [
  'LevelName', 'Description', 'FinishMethod', 'Map', 'BGM', 'StormOpen', 'MowerUse', 'SunManager',
  'FogManager', 'Name', 'LevelNumber', 'NextLevel', 'HomeWorld', 'Reward', 'Talk', 'Tutorial',
  'PacketBank', 'PreSpawn', 'VaseManager', 'IZMManager', 'LookStarManager', 'Event', 'WaveManager',
];
const CARD_LISTS = ['plant', 'zombie', 'zombieExtra', 'item'];

/** A list as the file holds it, hidden entries included. */
const rawListOf = (key: string): JsonObject[] => objectsIn(options[key]);
/** A list as the editor offers it: entries with `disabled` true are dropped at load. */
const listOf = (key: string): JsonObject[] =>
  rawListOf(key).filter((entry) => entry.disabled !== true);
const valuesOf = (...keys: string[]): string[] =>
  keys.flatMap((key) => listOf(key).map((entry) => String(entry.value)));

/** Every string beginning with "import:" at any depth. */
function referencesIn(value: Json): string[] {
  if (typeof value === 'string') return value.startsWith(IMPORT_PREFIX) ? [value] : [];
  if (Array.isArray(value)) return value.flatMap(referencesIn);
  if (isObject(value)) return Object.values(value).flatMap(referencesIn);
  return [];
}

/** The options as the editor holds them: hidden entries dropped, references resolved. */
const preparedOptions = prepareOptions(structuredClone(options));
const resolveReference = (reference: string): unknown[] => resolveImportReference(reference, preparedOptions) ?? [];

describe.each(FILE_NAMES)('%s', (name) => {
  it('is UTF-8 without BOM, a JSON object, pretty-printed with two spaces', () => {
    const raw = rawFiles.get(name);
    expect(raw?.subarray(0, 3).equals(Buffer.from([0xef, 0xbb, 0xbf]))).toBe(false);
    const parsed = objectOf(name);
    expect(isObject(parsed)).toBe(true);
    expect(textOf(name)).toBe(`${JSON.stringify(parsed, null, 2)}\n`);
  });
});

describe('options.json', () => {
  const READ_LISTS = [
    'finishMethod', 'bgm', 'movingMethod', 'homeWorld', 'map',
    'talkNpc', 'talkAnime', 'talkAudio', 'talkMode', 'talkArg',
    'packetBankMethod', 'packetBankType', 'cardType',
    'plant', 'zombie', 'zombieExtra', 'item', 'vaseType', 'armor',
  ];

  it('has every list the editor reads, each a list of value/label entries or an import reference', () => {
    for (const key of READ_LISTS) expect(options, key).toHaveProperty(key);
    for (const [key, list] of Object.entries(options)) {
      if (key === 'onlineServiceBaseUrl') continue;
      if (typeof list === 'string') {
        expect(list.startsWith(IMPORT_PREFIX), key).toBe(true);
        continue;
      }
      expect(Array.isArray(list), key).toBe(true);
      const entries = rawListOf(key);
      expect(entries.length, key).toBe(Array.isArray(list) ? list.length : -1);
      for (const entry of entries) {
        expect(typeof entry.value === 'string' && entry.value !== '', `${key} value`).toBe(true);
        expect(typeof entry.label === 'string' && entry.label !== '', `${key} label`).toBe(true);
        if ('disabled' in entry) expect(typeof entry.disabled, `${key} disabled`).toBe('boolean');
      }
      expect(new Set(entries.map((entry) => entry.value)).size, `${key} unique`).toBe(entries.length);
    }
  });

  it('keeps some hidden entries to show that disabled entries are dropped', () => {
    const hidden = Object.keys(options).flatMap((key) =>
      rawListOf(key).filter((entry) => entry.disabled === true),
    );
    expect(hidden.length).toBeGreaterThan(0);
  });

  it.each([
    ['finishMethod', ['Wave', 'IZM', 'Vase']],
    ['packetBankMethod', ['Noone', 'Choose', 'Preset', 'Conveyor', 'Rain']],
    ['map', ['Frontlawn']],
    ['bgm', ['Frontlawn']],
    ['movingMethod', ['Land']],
    ['homeWorld', ['Noone']],
    ['talkMode', ['Hand']],
    ['zombie', ['ZombieFlag']],
    ['vaseType', ['Zombie']],
  ])('%s holds the values the editor gives meaning to', (key, values) => {
    expect(valuesOf(key)).toEqual(expect.arrayContaining(values));
  });

  const tagNames = new Set(valuesOf('packetBankType', 'cardType'));
  const isCard = (e: JsonObject): boolean =>
    isStringList(e.tags) &&
    e.tags.length > 0 &&
    e.tags.every((tag) => tagNames.has(tag)) &&
    Number.isInteger(e.kind);
  const hasPointCost = (e: JsonObject): boolean =>
    typeof e.wavePointCost === 'number' && e.wavePointCost > 0;
  const isOptionalStringList = (value: Json | undefined): boolean =>
    value === undefined || isStringList(value);

  it.each<[string, (entry: JsonObject) => boolean]>([
    ['map', (e) => typeof e.size === 'string' && /^\d+x\d+$/.test(e.size)],
    ['vaseType', (e) => typeof e.emptyDisplay === 'string' && typeof e.color === 'string'],
    [
      'armor',
      (e) =>
        ['undefined', 'string'].includes(typeof e.slot) &&
        isOptionalStringList(e.whitelist) &&
        isOptionalStringList(e.blacklist),
    ],
    ['plant', isCard],
    ['item', isCard],
    ['zombie', (e) => isCard(e) && hasPointCost(e)],
    ['zombieExtra', (e) => isCard(e) && hasPointCost(e)],
  ])('every %s entry carries its further fields', (key, valid) => {
    const invalid = rawListOf(key).filter((entry) => !valid(entry)).map((entry) => entry.value);
    expect(invalid).toEqual([]);
  });

  it('gives every tag named by packetBankType and cardType to at least one card', () => {
    const used = new Set(
      CARD_LISTS.flatMap((key) => listOf(key).flatMap((e) => (isStringList(e.tags) ? e.tags : []))),
    );
    expect([...tagNames].filter((tag) => !used.has(tag))).toEqual([]);
  });

  it('names the online service by an https address without a trailing slash', () => {
    const url = options.onlineServiceBaseUrl;
    expect(typeof url).toBe('string');
    expect(new URL(String(url)).protocol).toBe('https:');
    expect(String(url).endsWith('/')).toBe(false);
  });
});

describe('import references', () => {
  const optionReferences = Object.values(options).filter(
    (value): value is string => typeof value === 'string' && value.startsWith(IMPORT_PREFIX),
  );

  it.each([
    ['options.json', optionReferences],
    ['templates.json', referencesIn(templates)],
  ])('in %s name existing lists and stand for some entries', (_file, references) => {
    expect(references.length).toBeGreaterThan(0);
    for (const reference of references) {
      const keys = referenceParts(reference).map((part) => part.key);
      expect(keys.length, reference).toBeGreaterThan(0);
      expect(keys.filter((key) => !(key in options)), reference).toEqual([]);
      expect(resolveReference(reference).length, reference).toBeGreaterThan(0);
    }
  });

  it('in options.json refer only to plain lists, as the options are resolved in one pass', () => {
    const keys = optionReferences.flatMap((reference) =>
      referenceParts(reference).map((part) => part.key),
    );
    expect(keys.filter((key) => !Array.isArray(options[key]))).toEqual([]);
  });
});

describe('templates.json', () => {
  const EVENT_CLASSES = ['StartEvent', 'ConveyorEvent', 'WaveEvent', 'Trigger'];
  // Field types that the template object editor, its optional groups and the override editor place.
  const OBJECT_EDITOR_TYPES = [
    'text', 'number', 'boolean', 'region', 'select', 'select-pool', 'range-number',
    'attributes', 'zombie-attributes', 'constant', 'optional-group',
  ];
  const GROUP_TYPES = ['number', 'text', 'boolean', 'select', 'select-pool'];
  const OVERRIDE_TYPES = [
    'armor-check-select', 'number', 'range-number', 'text', 'select', 'check-select', 'attributes',
    'constant', 'switch', 'boolean', 'property-table', 'event-table', 'select-pool',
  ];
  const events = objectsIn(templates.event);
  const attributes = objectsIn(templates.attribute);

  const fieldsOf = (entry: JsonObject): JsonObject[] => objectsIn(entry.properties);
  const isOfClass = (entry: JsonObject, name: string): boolean =>
    isStringList(entry.class) && entry.class.includes(name);
  const typeOf = (field: JsonObject): string | undefined =>
    isObject(field.property) && typeof field.property.type === 'string' ? field.property.type : undefined;

  it('has the five lists and the class table', () => {
    for (const key of ['event', 'attribute', 'property', 'reward', 'order']) {
      expect(Array.isArray(templates[key]), key).toBe(true);
    }
    const table = templates.classTypeComputed;
    expect(isObject(table)).toBe(true);
    for (const group of ['card', 'character']) {
      const rules = isObject(table) ? objectsIn(table[group]) : [];
      expect(rules.length, group).toBeGreaterThan(0);
      for (const rule of rules) {
        expect(typeof rule.class).toBe('string');
        expect(Array.isArray(rule.located) || String(rule.located).startsWith(IMPORT_PREFIX)).toBe(true);
      }
    }
  });

  it('offers event templates of every class, with well-formed fields', () => {
    for (const eventClass of EVENT_CLASSES) {
      expect(events.some((e) => isOfClass(e, eventClass)), eventClass).toBe(true);
    }
    for (const entry of events) {
      const name = `${String(entry.value)} ${String(entry.label)}`;
      expect(typeof entry.value === 'string' && typeof entry.label === 'string', name).toBe(true);
      const classes = isStringList(entry.class) ? entry.class : [];
      expect(classes.filter((c) => !EVENT_CLASSES.includes(c)), name).toEqual([]);
      for (const field of fieldsOf(entry)) {
        expect(typeof field.value === 'string' && typeof field.label === 'string', name).toBe(true);
        expect(OBJECT_EDITOR_TYPES, name).toContain(typeOf(field));
        const group = isObject(field.property) ? objectsIn(field.property.properties) : [];
        for (const sub of group) expect(GROUP_TYPES, name).toContain(typeOf(sub));
      }
      if (entry.primary !== undefined) {
        const constant = fieldsOf(entry).find((field) => field.value === entry.primary);
        expect(constant && typeOf(constant), name).toBe('constant');
      }
    }
  });

  it('tells event templates that share a value apart by label', () => {
    const keys = events.map((e) => `${String(e.value)}\u0000${String(e.label)}`);
    expect(new Set(keys).size).toBe(keys.length);
  });

  it('gives attribute templates a class list and a type the override editor knows', () => {
    const table = templates.classTypeComputed;
    const rules = isObject(table) ? Object.values(table).flatMap((group) => objectsIn(group)) : [];
    // The scene page edits cards that are neither plants nor zombies with the class "other".
    const known = new Set([...rules.map((rule) => String(rule.class)), 'other']);
    for (const entry of attributes) {
      const classes = isStringList(entry.class) ? entry.class : [];
      expect(classes.length, String(entry.value)).toBeGreaterThan(0);
      expect(classes.filter((c) => !known.has(c)), String(entry.value)).toEqual([]);
      expect(OVERRIDE_TYPES, String(entry.value)).toContain(typeOf(entry));
    }
    for (const cls of known) expect(attributes.some((e) => isOfClass(e, cls)), cls).toBe(true);
  });

  it('describes character properties and rewards in the shapes the editors read', () => {
    for (const entry of objectsIn(templates.property)) {
      const name = String(entry.value);
      expect(typeof entry.value === 'string' && typeof entry.type === 'string', name).toBe(true);
      for (const key of ['whitelist', 'blacklist']) {
        if (key in entry) expect(isStringList(entry[key]), name).toBe(true);
      }
    }
    const rewards = objectsIn(templates.reward);
    expect(rewards.find((r) => r.value === 'Noone')?.choose).toBe('none');
    for (const reward of rewards) {
      const choose = reward.choose;
      const valid =
        choose === 'none' ||
        choose === 'number' ||
        (typeof choose === 'string' && choose.startsWith(IMPORT_PREFIX)) ||
        (Array.isArray(choose) && objectsIn(choose).every((c) => 'value' in c && 'label' in c));
      expect(valid, String(reward.value)).toBe(true);
    }
  });

  it('orders the keys with a list of distinct names that holds every level key', () => {
    const order = templates.order;
    expect(isStringList(order)).toBe(true);
    const names = isStringList(order) ? order : [];
    expect(new Set(names).size).toBe(names.length);
    expect(names).toEqual(expect.arrayContaining(LEVEL_KEYS));
  });
});

describe('default.json', () => {
  const sub = (key: string): JsonObject => {
    const value = defaultLevel[key];
    return isObject(value) ? value : {};
  };
  const waves = objectsIn(sub('WaveManager').Wave);
  const zombieNames = new Set(valuesOf('zombie', 'zombieExtra'));

  it('holds only level keys, in file form', () => {
    expect(Object.keys(defaultLevel).filter((key) => !LEVEL_KEYS.includes(key))).toEqual([]);
    expect(JSON.stringify(defaultLevel)).not.toContain('"$');
  });

  it.each<[string, Json | undefined, string[]]>([
    ['FinishMethod', defaultLevel.FinishMethod, valuesOf('finishMethod')],
    ['Map', defaultLevel.Map, valuesOf('map')],
    ['BGM', defaultLevel.BGM, valuesOf('bgm')],
    ['HomeWorld', defaultLevel.HomeWorld, valuesOf('homeWorld')],
    ['SunManager.MovingMethod', sub('SunManager').MovingMethod, valuesOf('movingMethod')],
    ['PacketBank.Method', sub('PacketBank').Method, valuesOf('packetBankMethod')],
    ['PacketBank.Type', sub('PacketBank').Type, valuesOf('packetBankType')],
    ['Reward.RewardType', sub('Reward').RewardType, objectsIn(templates.reward).map((r) => String(r.value))],
    ['WaveManager.FlagZombie', sub('WaveManager').FlagZombie, [...zombieNames]],
  ])('names a known %s', (_key, value, known) => {
    expect(known).toContain(value);
  });

  it('spawns only known zombies and runs only wave events', () => {
    expect(waves.length).toBeGreaterThan(0);
    const waveEvents = new Set(
      objectsIn(templates.event)
        .filter((e) => isStringList(e.class) && e.class.includes('WaveEvent'))
        .map((e) => e.value),
    );
    for (const wave of waves) {
      const dynamic = isObject(wave.Dynamic) ? wave.Dynamic : {};
      const spawned = [
        ...objectsIn(wave.Spawn).map((s) => String(s.Zombie)),
        ...(isStringList(dynamic.ZombiePool) ? dynamic.ZombiePool : []),
      ];
      expect(spawned.filter((zombie) => !zombieNames.has(zombie))).toEqual([]);
      expect(objectsIn(wave.Event).filter((e) => !waveEvents.has(e.EventName))).toEqual([]);
    }
  });
});
