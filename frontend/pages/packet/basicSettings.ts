// "基础设置": what each method shows, the four switches with their writes, the rate shown as
// a percent, and the tips that spell the timing out.
import { isRecord, type PlainObject } from '../../document/plainData';

export interface MethodView {
  cooldowns: boolean;
  chooseRange: boolean;
  conveyor: boolean;
  rain: boolean;
  /** The deck section's kind, or null when the method has none. */
  deck: 'choose' | 'preset' | null;
}

export function methodView(method: unknown): MethodView {
  return {
    cooldowns: method === 'Choose' || method === 'Preset',
    chooseRange: method === 'Choose',
    conveyor: method === 'Conveyor',
    rain: method === 'Rain',
    deck: method === 'Choose' ? 'choose' : method === 'Preset' ? 'preset' : null,
  };
}

export type SwitchKey = 'noCooldown' | 'noStartCooldown' | 'column' | 'limit';
export type SwitchStates = Record<SwitchKey, boolean>;

export function readSwitches(bank: PlainObject): SwitchStates {
  return {
    noCooldown: bank.ColdDownUse === false,
    noStartCooldown: bank.ColdDownStart === false,
    column: bank.PlantColumn === true,
    limit: bank.LimitGridPlantNum !== -1,
  };
}

const FLAGS: Record<Exclude<SwitchKey, 'limit'>, [string, boolean]> = {
  noCooldown: ['ColdDownUse', false],
  noStartCooldown: ['ColdDownStart', false],
  column: ['PlantColumn', true],
};

/** The cell count a limit starts from: turning the limit on, or emptying its count, gives it. */
export const LIMITED_CELLS = 1;

/** What flipping a switch writes: a flag stands while on and goes when off. */
export function writeSwitch(bank: PlainObject, key: SwitchKey, on: boolean): void {
  if (key === 'limit') {
    if (!on) bank.LimitGridPlantNum = -1;
    else if (bank.LimitGridPlantNum === -1) bank.LimitGridPlantNum = LIMITED_CELLS;
    return;
  }
  const [field, value] = FLAGS[key];
  if (on) bank[field] = value;
  else delete bank[field];
}

/** The interval increase rate as a whole percent; 0 for a missing or unusable value. */
export function ratePercent(conveyor: unknown): number {
  const rate = isRecord(conveyor) ? conveyor.IntervalMagnification : undefined;
  return typeof rate === 'number' && Number.isFinite(rate) ? Math.round(rate * 100) : 0;
}

export function rateOfPercent(percent: unknown): number {
  return typeof percent === 'number' ? percent / 100 : 0;
}

// Beyond this, rounding to six decimals would itself add noise (or overflow), and there is none to hide.
const ROUNDED_BELOW = 1e9;

/** A number as a tip shows it: rounded, so float noise such as 8.399999 never shows; a huge one as stored. */
export function shownNumber(value: unknown): string {
  if (typeof value === 'number' && Math.abs(value) < ROUNDED_BELOW) return String(Math.round(value * 1e6) / 1e6);
  return String(value ?? '');
}

/** A computed number without its float noise: six decimals at everyday sizes, fifteen digits beyond. */
function shownResult(value: number): string {
  return Math.abs(value) < ROUNDED_BELOW ? shownNumber(value) : String(Number(value.toPrecision(15)));
}

/** The product of two stored numbers as a tip shows it, also where a double cannot hold it. */
export function shownProduct(a: number, b: number): string {
  const product = a * b;
  if (Number.isFinite(product) || !Number.isFinite(a) || !Number.isFinite(b)) return shownResult(product);
  // Multiply the mantissas and add the exponents, as written in scientific notation.
  const [mantissaA, exponentA] = a.toExponential().split('e').map(Number);
  const [mantissaB, exponentB] = b.toExponential().split('e').map(Number);
  let mantissa = mantissaA * mantissaB;
  let exponent = exponentA + exponentB;
  if (Math.abs(mantissa) >= 10) [mantissa, exponent] = [mantissa / 10, exponent + 1];
  return `${shownNumber(mantissa)}e+${exponent}`;
}

export function conveyorTip(conveyor: PlainObject): string {
  const percent = ratePercent(conveyor);
  const interval = shownNumber(conveyor.Interval);
  if (percent === 0) return `传送带每次出卡需要等待 ${interval} 秒`;
  const growth = typeof conveyor.Interval === 'number' ? shownProduct(conveyor.Interval, percent / 100) : 'NaN';
  return `传送带出卡需要等待 ${interval} 秒，传送带上每存在 ${shownNumber(conveyor.IntervalIncreaseEvery)} 张卡牌，等待时间会增加 ${growth} 秒`;
}

export function rainTip(rain: PlainObject): string {
  return `种子雨每隔 ${shownNumber(rain.Interval)} 秒降落一张卡牌，卡牌在场上存在 ${shownNumber(rain.AliveTime)} 秒后消失`;
}
