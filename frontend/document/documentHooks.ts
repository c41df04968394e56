// The sixteen conversion hooks between the file form and the editor form of a level. Loading
// runs them in reverse list order, saving in list order; each hook acts only in the direction
// it works in and only where the records it names exist.

import { keyRankOf, orderKeysInPlace, type KeyRank } from './keyOrder';
import { errorMessage } from '../common/errorMessage';
import { isEditorOnlyKey } from './editorOnlyKeys';
import { copyOwn, hasOwn, isRecord, listAt, objectAt, type PlainObject } from './plainData';
import { resourceService } from './ResourceService';
import { settledPartsOf, type SettledParts } from './settledMarks';

/** Changes the document in place; `isLoad` true is the load direction. */
export type DocumentHook = (document: PlainObject, isLoad: boolean) => Promise<void>;

const EMPTY_PLANTFOOD = [0, 0, 0, 0, 0, 0, 0];

function packetBankOf(document: PlainObject): PlainObject | undefined {
  return objectAt(document, 'PacketBank');
}

/** The preset whose card pool the editor works on: the conveyor's or the rain's. */
function activePreset(bank: PlainObject): PlainObject | undefined {
  if (bank.Method === 'Conveyor') return objectAt(bank, 'ConveyorPreset');
  if (bank.Method === 'Rain') return objectAt(bank, 'RainPreset');
  return undefined;
}

function eachWave(document: PlainObject, visit: (wave: PlainObject) => void): void {
  for (const wave of listAt(document.WaveManager, 'Wave') ?? []) if (isRecord(wave)) visit(wave);
}

function isProbabilityPool(pool: unknown): pool is unknown[] {
  return Array.isArray(pool) && pool.length > 0 && isRecord(pool[0]) && hasOwn(pool[0], 'Probability');
}

// Only a save converts, and only a pool given in probabilities: the conversion loads then.
async function convertPool(pool: unknown[]): Promise<unknown[]> {
  try {
    const { convertProbabilityToWeight } = await import('./probabilityToWeight');
    return await convertProbabilityToWeight(pool);
  } catch (error) {
    throw new Error(`概率配置转换为权重配置失败: ${errorMessage(error)}`);
  }
}

export const presetPacketHook: DocumentHook = async (document, isLoad) => {
  const bank = packetBankOf(document);
  if (!bank) return;
  const preset = activePreset(bank);
  if (isLoad) {
    if (!preset) return;
    if (preset.Packet === undefined) delete bank.$PresetPacket;
    else bank.$PresetPacket = preset.Packet;
    return;
  }
  if (isProbabilityPool(bank.$PresetPacket)) bank.$PresetPacket = await convertPool(bank.$PresetPacket);
  // A pool the editor never set up leaves the preset's own cards alone.
  if (preset && hasOwn(bank, '$PresetPacket')) preset.Packet = bank.$PresetPacket;
  delete bank.$PresetPacket;
};

/** Dialogue and tutorial: always a record in the editor, the empty string in a file when empty. */
function emptyRecordHook(key: 'Talk' | 'Tutorial', listKey: string): DocumentHook {
  return async (document, isLoad) => {
    const value = document[key];
    if (isLoad) {
      if (value === undefined || (typeof value !== 'object' && value !== null)) {
        document[key] = { SaveKey: '', [listKey]: [] };
      }
    } else if (isRecord(value) && Array.isArray(value[listKey]) && value[listKey].length === 0) {
      document[key] = '';
    }
  };
}

export const talkHook = emptyRecordHook('Talk', 'Talk');
export const tutorialHook = emptyRecordHook('Tutorial', 'Step');

function cardRefLists(bank: PlainObject): unknown[][] {
  const lists = [listAt(bank, 'Value')];
  if (bank.Method === 'Conveyor') lists.push(listAt(bank.ConveyorPreset, 'PacketPrioritySpawnList'));
  return lists.filter((list): list is unknown[] => list !== undefined);
}

function isBareCardRef(element: unknown): element is PlainObject {
  if (!isRecord(element) || !hasOwn(element, 'PacketName')) return false;
  return Object.keys(element).length === 1;
}

export const cardRefsHook: DocumentHook = async (document, isLoad) => {
  const bank = packetBankOf(document);
  if (!bank) return;
  for (const list of cardRefLists(bank)) {
    list.forEach((element, index) => {
      if (isLoad && !(typeof element === 'object' && element !== null)) list[index] = { PacketName: element };
      else if (!isLoad && isBareCardRef(element)) list[index] = element.PacketName;
    });
  }
};

export const chooseDedupHook: DocumentHook = async (document, isLoad) => {
  const bank = packetBankOf(document);
  if (isLoad || !bank || bank.Method !== 'Choose' || !Array.isArray(bank.Value)) return;
  const seen = new Set<unknown>();
  bank.Value = bank.Value.filter((element) => {
    const card = isRecord(element) ? element.PacketName : element;
    if (seen.has(card)) return false;
    seen.add(card);
    return true;
  });
};

export const zombieInvisibleHook: DocumentHook = async (document, isLoad) => {
  const manager = objectAt(document, 'WaveManager');
  if (isLoad || !manager || !hasOwn(manager, 'ZombieInvisible')) return;
  if (manager.ZombieInvisible === true) {
    if (manager.SpawnOverride == null) manager.SpawnOverride = {};
    const override = manager.SpawnOverride;
    if (isRecord(override) && override.Invisible == null) override.Invisible = true;
  }
  delete manager.ZombieInvisible;
};

// The broadcast is replaced, not changed: below the steps, a save copy may share its parts with
// the file forms of earlier copies.
export const broadCastTimeHook: DocumentHook = async (document, isLoad) => {
  if (isLoad) return;
  for (const step of listAt(document.Tutorial, 'Step') ?? []) {
    const conditions = listAt(step, 'Condition');
    const broadCast = objectAt(step, 'BroadCast');
    if (!conditions || conditions.length === 0 || !broadCast || !hasOwn(broadCast, 'Time')) continue;
    const withoutTime = copyOwn(broadCast);
    delete withoutTime.Time;
    (step as PlainObject).BroadCast = withoutTime;
  }
};

export const dynamicPlantfoodHook: DocumentHook = async (document, isLoad) => {
  if (isLoad) return;
  eachWave(document, (wave) => {
    if (!hasOwn(wave, 'DynamicPlantfood')) wave.DynamicPlantfood = [...EMPTY_PLANTFOOD];
  });
};

interface RectifyRule {
  name: string;
  holder: string | null;
  key: string;
  list: (options: PlainObject, templates: PlainObject | null) => unknown;
}

const RECTIFY_RULES: RectifyRule[] = [
  { name: 'HomeWorld', holder: null, key: 'HomeWorld', list: (options) => options.homeWorld },
  { name: 'FinishMethod', holder: null, key: 'FinishMethod', list: (options) => options.finishMethod },
  { name: 'Reward.RewardType', holder: 'Reward', key: 'RewardType', list: (_, templates) => templates?.reward },
  { name: 'SunManager.MovingMethod', holder: 'SunManager', key: 'MovingMethod', list: (o) => o.movingMethod },
  { name: 'PacketBank.Method', holder: 'PacketBank', key: 'Method', list: (options) => options.packetBankMethod },
];

function canonicalValue(element: unknown): unknown {
  if (isRecord(element) && element.value !== undefined && element.value !== null && element.value !== '') {
    return element.value;
  }
  return element;
}

/** The letter case of the option or template entry that matches the value, ignoring case. */
function rectified(value: string, list: unknown[]): string | undefined {
  const wanted = value.toLowerCase();
  for (const element of list) {
    const canonical = canonicalValue(element);
    if (typeof canonical === 'string' && canonical.toLowerCase() === wanted) return canonical;
  }
  return undefined;
}

export const rectifyHook: DocumentHook = async (document, isLoad) => {
  if (!isLoad) return;
  try {
    console.log('正在应用 rectify 映射转换...');
    const options = await resourceService.getOptions();
    if (!options) return;
    const templates = await resourceService.getTemplates();
    for (const rule of RECTIFY_RULES) {
      const holder = rule.holder === null ? document : objectAt(document, rule.holder);
      const list = rule.list(options, templates);
      const value = holder?.[rule.key];
      if (!holder || typeof value !== 'string' || !Array.isArray(list)) continue;
      const canonical = rectified(value, list);
      if (canonical === undefined || canonical === value) continue;
      console.log(`Rectify mapping: ${rule.name} "${value}" -> "${canonical}"`);
      holder[rule.key] = canonical;
    }
    console.log('Rectify 映射转换完成');
  } catch (error) {
    console.error('Rectify 映射转换失败:', error);
  }
};

let keptKeyRank: KeyRank | null = null;

/** The key order kept so far, without waiting for the templates; empty before they are read. */
export function knownKeyRank(): KeyRank {
  return keptKeyRank ?? NO_KEY_RANK;
}

const NO_KEY_RANK: KeyRank = new Map();

/** The templates' key order, read once it is there and kept for the rest of the run. */
export async function keyRank(): Promise<KeyRank> {
  if (keptKeyRank) return keptKeyRank;
  try {
    const order = (await resourceService.getTemplates())?.order;
    if (!Array.isArray(order)) return new Map();
    keptKeyRank = keyRankOf(order);
    return keptKeyRank;
  } catch (error) {
    console.warn('加载属性顺序失败:', error);
    return new Map();
  }
}

export const sortKeysHook: DocumentHook = async (document, isLoad) => {
  if (isLoad) return;
  const rank = await keyRank();
  if (rank.size === 0) return;
  try {
    orderKeysInPlace(document, rank);
  } catch (error) {
    console.error('排序钩子执行失败:', error);
  }
};

/** Which of the three presets each method keeps in the file form. */
const KEPT_PRESET_KEY: Record<string, string> = { Choose: 'Type', Conveyor: 'ConveyorPreset', Rain: 'RainPreset' };

export const presetKeysHook: DocumentHook = async (document, isLoad) => {
  const bank = packetBankOf(document);
  if (!bank) return;
  if (isLoad) {
    // Older conveyor files keep the preset as the first card of `Value`.
    const legacy = listAt(bank, 'Value');
    if (bank.Method !== 'Conveyor' || !legacy || !isRecord(legacy[0])) return;
    if (bank.ConveyorPreset == null) bank.ConveyorPreset = legacy[0];
    bank.Value = [];
    return;
  }
  if (typeof bank.Method !== 'string' || bank.Method === '') return;
  const kept = hasOwn(KEPT_PRESET_KEY, bank.Method) ? KEPT_PRESET_KEY[bank.Method] : undefined;
  for (const key of ['Type', 'ConveyorPreset', 'RainPreset']) if (key !== kept) delete bank[key];
};

export const izmDropHook: DocumentHook = async (document, isLoad) => {
  if (!isLoad && document.IZMManager !== undefined && document.FinishMethod !== 'IZM') delete document.IZMManager;
};

export const izmCreateHook: DocumentHook = async (document, isLoad) => {
  if (isLoad && document.FinishMethod === 'IZM' && document.IZMManager === undefined) {
    document.IZMManager = { Shuffle: true };
  }
};

export const fogDropHook: DocumentHook = async (document, isLoad) => {
  if (!isLoad && objectAt(document, 'FogManager')?.Open === false) delete document.FogManager;
};

export const lookStarDropHook: DocumentHook = async (document, isLoad) => {
  if (isLoad || document.LookStarManager === undefined) return;
  if (objectAt(document, 'LookStarManager')?.Open !== true) delete document.LookStarManager;
};

export const emptyDynamicDropHook: DocumentHook = async (document, isLoad) => {
  if (isLoad) return;
  eachWave(document, (wave) => {
    const pool = listAt(wave.Dynamic, 'ZombiePool');
    if (pool && pool.length === 0) delete wave.Dynamic;
  });
};

export const conversionHooks: DocumentHook[] = [
  presetPacketHook,
  talkHook,
  tutorialHook,
  cardRefsHook,
  chooseDedupHook,
  zombieInvisibleHook,
  broadCastTimeHook,
  dynamicPlantfoodHook,
];

export const cleanupHooks: DocumentHook[] = [
  presetKeysHook,
  izmDropHook,
  izmCreateHook,
  fogDropHook,
  lookStarDropHook,
  emptyDynamicDropHook,
];

export const documentHooks: DocumentHook[] = [...conversionHooks, rectifyHook, sortKeysHook, ...cleanupHooks];

/** Hooks without which the save direction cannot give a valid file form. */
const NEEDED_FOR_FILE_FORM = new Set<DocumentHook>([presetPacketHook]);

/** Takes the editor-only keys out of the file form. */
function dropEditorOnlyKeys(value: unknown, settled: SettledParts | undefined): void {
  if (Array.isArray(value)) {
    if (!settled?.covers(value)) for (const item of value) dropEditorOnlyKeys(item, settled);
  } else if (isRecord(value) && !settled?.covers(value)) {
    for (const key in value) {
      if (isEditorOnlyKey(key)) delete value[key];
      else dropEditorOnlyKeys(value[key], settled);
    }
  }
}

export class ScriptRunner {
  /**
   * Runs the hooks on the document in place: in list order to save, in reverse order to load.
   * A failing hook is abandoned and the next one runs. Saving rejects, after all hooks ran,
   * when a hook the file form depends on failed, and never leaves an editor-only key behind.
   */
  async runScripts<T extends object>(document: T, isLoad: boolean): Promise<T> {
    const hooks = isLoad ? [...documentHooks].reverse() : documentHooks;
    const fileFormFailures: unknown[] = [];
    for (const hook of hooks) {
      try {
        await hook(document as PlainObject, isLoad);
      } catch (error) {
        if (!isLoad && NEEDED_FOR_FILE_FORM.has(hook)) fileFormFailures.push(error);
      }
    }
    if (!isLoad) dropEditorOnlyKeys(document, settledPartsOf(document));
    if (fileFormFailures.length > 0) throw fileFormFailures[0];
    return document;
  }
}

export const scriptRunner = new ScriptRunner();
