// The level document in its two forms. The file form is what a level file holds; the editor
// form is what the document store holds and the pages edit. The load and save hooks turn one
// into the other. Every record is open: keys the editor does not name pass through unchanged.

import type { InexactNumbers } from './inexactNumbers';

/** Keys that the editor does not name are carried through loading and saving. */
export interface OpenRecord {
  [key: string]: unknown;
}

/** A grid cell: [column, row], both counted from 1. */
export type GridPos = [number, number];

/** Attribute names mapped to values plus a `PropertyChange` list; opaque to the document. */
export interface AttributeOverride extends OpenRecord {
  PropertyChange?: unknown[];
  Invisible?: boolean;
}

export interface SunManager extends OpenRecord {
  Open?: boolean;
  Begin?: number;
  SpawnInterval?: number;
  SpawnNum?: number;
  MovingMethod?: string;
}

export interface FogManager extends OpenRecord {
  Open?: boolean;
  BeginColumn?: number;
}

export interface Reward extends OpenRecord {
  RewardType?: string;
  RewardFirst?: number | string;
}

export interface TalkLine extends OpenRecord {
  Npc?: string;
  Anime?: string;
  Audio?: string;
  Mode?: string;
  Text?: string;
  /** Present only when `Mode` is "Hand": 1 to 4 non-empty strings. */
  Arg?: string[];
}

export interface Talk extends OpenRecord {
  SaveKey?: string;
  Talk?: TalkLine[];
}

export interface BroadCast extends OpenRecord {
  Text?: string;
  Time?: number;
}

export interface TriggerEntry extends OpenRecord {
  Name?: string;
  Data?: OpenRecord;
}

export interface TutorialStep extends OpenRecord {
  BroadCast?: BroadCast;
  Condition?: TriggerEntry[];
}

export interface Tutorial extends OpenRecord {
  SaveKey?: string;
  Step?: TutorialStep[];
}

export interface EventEntry extends OpenRecord {
  EventName?: string;
  Value?: OpenRecord;
}

export interface LevelEvents extends OpenRecord {
  EventInit?: EventEntry[];
  EventReady?: EventEntry[];
  EventStart?: EventEntry[];
}

export interface PreSpawnPacket extends OpenRecord {
  GridPos?: GridPos;
  Name?: string;
  CharacterOverride?: AttributeOverride;
}

export interface PreSpawn extends OpenRecord {
  Packet?: PreSpawnPacket[];
}

export interface IZMManager extends OpenRecord {
  Shuffle?: boolean;
}

export interface VaseEntry extends OpenRecord {
  GridPos?: GridPos;
  Type?: string;
  /** Left out for a vase of random content. */
  PacketName?: string;
}

export interface VaseManager extends OpenRecord {
  Vase?: VaseEntry[];
  Shuffle?: boolean;
  VaseFill?: unknown[];
}

export interface LookStarCheck extends OpenRecord {
  GridPos?: GridPos;
  PacketName?: string;
}

export interface LookStarManager extends OpenRecord {
  Open?: boolean;
  Check?: LookStarCheck[];
}

export interface FixedSpawn extends OpenRecord {
  Zombie?: string;
  Num?: number;
  /** Row counted from 1; -1 is a random row. */
  Line?: number;
  Override?: AttributeOverride;
}

export interface DynamicSpawn extends OpenRecord {
  Point?: number;
  ZombiePool?: string[];
}

export interface WaveEntry extends OpenRecord {
  Spawn?: FixedSpawn[];
  Event?: EventEntry[];
  Dynamic?: DynamicSpawn;
  /** Always present in the file form; possibly missing in the editor form. */
  DynamicPlantfood?: number[];
  RandomSpawn?: unknown[];
}

export interface WaveManager extends OpenRecord {
  BeginCol?: number;
  SpawnColStart?: number;
  SpawnColEnd?: number;
  FlagZombie?: string;
  MinNextWaveHealthPercentage?: number;
  MaxNextWaveHealthPercentage?: number;
  SpawnOverride?: AttributeOverride;
  FlagWaveInterval?: number;
  Wave?: WaveEntry[];
}

/** Editor form: older files may still carry `ZombieInvisible`; it never reaches a file. */
export interface EditorWaveManager extends WaveManager {
  ZombieInvisible?: boolean;
}

/** A card of a random pool, drawn in proportion to its weight. */
export interface WeightCard extends OpenRecord {
  Name: string;
  Weight: number;
  MaxNum?: number;
  MaxMagnification?: number;
  MinNum?: number;
  MinMagnification?: number;
  Override?: AttributeOverride;
}

/** A card of a random pool in probability mode (editor form only). */
export interface ProbabilityCard extends OpenRecord {
  /** A card, or "#" followed by a tag name. */
  Name: string;
  /** 1..100 fixed percent; -1 an equal share of the rest; a text names the entry whose share it takes. */
  Probability: number | string;
  Override?: AttributeOverride;
}

/** A card reference as the editor holds it: always an object. */
export interface CardRef extends OpenRecord {
  PacketName?: string;
  Override?: AttributeOverride;
}

/** In a file, a card reference holding only `PacketName` is the bare name. */
export type FileCardRef = CardRef | string;

export interface ConveyorPresetOf<Ref> extends OpenRecord {
  Interval?: number;
  IntervalMagnification?: number;
  IntervalIncreaseEvery?: number;
  Packet?: WeightCard[];
  PacketPrioritySpawnList?: Ref[];
  WaveEvent?: EventEntry[][];
}

export type ConveyorPreset = ConveyorPresetOf<CardRef>;
export type FileConveyorPreset = ConveyorPresetOf<FileCardRef>;

export interface RainPreset extends OpenRecord {
  Interval?: number;
  AliveTime?: number;
  Packet?: WeightCard[];
}

interface PacketBankOf<Ref> extends OpenRecord {
  Method?: string;
  Type?: string;
  Value?: Ref[];
  ColdDownUse?: false;
  ColdDownStart?: false;
  PlantColumn?: true;
  LimitGridPlantNum?: number;
  ConveyorPreset?: ConveyorPresetOf<Ref>;
  RainPreset?: RainPreset;
}

export type FilePacketBank = PacketBankOf<FileCardRef>;

/** Editor form: `$PresetPacket` is the active preset's card pool, in weight or probability mode. */
export interface PacketBank extends PacketBankOf<CardRef> {
  $PresetPacket?: WeightCard[] | ProbabilityCard[];
}

/** The keys that both forms share. */
interface LevelCommon extends OpenRecord {
  LevelName?: string;
  Description?: string;
  FinishMethod?: string;
  Map?: string;
  BGM?: string;
  StormOpen?: boolean;
  MowerUse?: boolean;
  SunManager?: SunManager;
  FogManager?: FogManager;
  Name?: string;
  LevelNumber?: number;
  NextLevel?: string;
  HomeWorld?: string;
  Reward?: Reward;
  PreSpawn?: PreSpawn;
  VaseManager?: VaseManager;
  IZMManager?: IZMManager;
  LookStarManager?: LookStarManager;
  /** A file may hold a string here; the events page replaces it. */
  Event?: LevelEvents | string;
}

/** The file form of a level: what a level file holds. */
export interface LevelFile extends LevelCommon {
  Talk?: Talk | '';
  Tutorial?: Tutorial | '';
  PacketBank?: FilePacketBank;
  WaveManager?: WaveManager;
}

/** The editor form of a level: what the document store holds. */
export interface LevelDocument extends LevelCommon {
  Talk?: Talk | null;
  Tutorial?: Tutorial | null;
  PacketBank?: PacketBank;
  WaveManager?: EditorWaveManager;
}

/** The document store's state. */
export interface DocumentContext {
  data: LevelDocument;
  fileName: string;
  filePath: string | null;
  hasChanges: boolean;
  loading: boolean;
  /** Numbers the levels taken in could not keep, by the file that still holds them; absent in old stored copies. */
  inexactNumbers?: InexactNumbers[];
}
