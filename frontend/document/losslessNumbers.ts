// Whether the numbers of a JSON text survive being read and written again. JSON.parse turns
// every number into a double: 12345678901234567890 comes back as …567000, 1e400 as Infinity
// (written as null) and 0.1000000000000000000001 as 0.1. A level holding such a number must not
// be rewritten without the user knowing, or its values change silently.
//
// Only a literal with an exponent or more than 15 digits may not survive. One regular-expression
// search for those shapes answers most texts at a small fraction of JSON.parse's cost; only a
// text that has one (in a number, or inside a string) is read character by character to find
// the numbers and their paths.

/** A digit before an exponent, or 16 digits and dots in a row: every literal that may not survive has one. */
const MAY_NOT_SURVIVE = /[0-9][eE]|[0-9][0-9.]{15}/;
const PARTS = /^-?(\d+)(?:\.(\d+))?(?:[eE]([+-]?\d+))?$/;
const IDENTIFIER = /^[A-Za-z_$][\w$]*$/;

const QUOTE = 0x22;
const BACKSLASH = 0x5c;
const MINUS = 0x2d;
const PLUS = 0x2b;
const DOT = 0x2e;
const ZERO = 0x30;
const NINE = 0x39;
const SMALL_E = 0x65;
const CAPITAL_E = 0x45;
const OPEN_OBJECT = 0x7b;
const CLOSE_OBJECT = 0x7d;
const OPEN_LIST = 0x5b;
const CLOSE_LIST = 0x5d;
const COMMA = 0x2c;

/** Any decimal of at most this many digits and without an exponent is held exactly by a double. */
const SAFE_DIGITS = 15;

/** A number of the text that a double cannot hold: where it is in the level, and how it is written. */
export interface InexactNumber {
  /** As `WaveManager.Waves[3].Interval`; a key that is not a plain name is quoted: `Names["a b"]`. */
  path: string;
  literal: string;
}

export interface InexactNumberScan {
  /** How many such numbers the text holds (under the given top-level keys). */
  count: number;
  /** The first few of them, in the text's order. */
  examples: InexactNumber[];
}

export interface ScanOptions {
  /** How many numbers to name; default 3. */
  examples?: number;
  /** Count only numbers below these top-level keys of the root object. */
  under?: readonly string[];
}

/** A number text as its significant digits and exponent, so that equal values compare equal ("1.50" and "15e-1"). */
function decimalKey(text: string): string {
  const [, whole = '', fraction = '', exponent = '0'] = PARTS.exec(text) ?? [];
  const digits = (whole + fraction).replace(/^0+/, '');
  if (digits === '') return '0';
  const significant = digits.replace(/0+$/, '');
  const scale = Number(exponent) - fraction.length + (digits.length - significant.length);
  return `${text.startsWith('-') ? '-' : ''}${significant}e${scale}`;
}

/** Whether writing the double that `literal` reads as gives back the same value (1.0, 1E2 and -0 do). */
function holdsExactly(literal: string): boolean {
  const value = Number(literal);
  if (!Number.isFinite(value)) return false;
  const written = String(value);
  return written === literal || decimalKey(written) === decimalKey(literal);
}

/** The index just after the string whose opening quote is at `open`. */
function stringEnd(json: string, open: number): number {
  for (let quote = json.indexOf('"', open + 1); quote !== -1; quote = json.indexOf('"', quote + 1)) {
    let backslashes = 0;
    while (json.charCodeAt(quote - 1 - backslashes) === BACKSLASH) backslashes++;
    if (backslashes % 2 === 0) return quote + 1;
  }
  return json.length;
}

/** The containers around a value while the text is read: their kinds, keys and positions. */
class PathStack {
  depth = 0;
  private readonly isList: boolean[] = [];
  private readonly keyStart: number[] = [];
  private readonly keyEnd: number[] = [];
  private readonly index: number[] = [];

  constructor(private readonly json: string) {}

  open(list: boolean): void {
    this.isList[this.depth] = list;
    this.index[this.depth] = 0;
    this.keyStart[this.depth] = this.keyEnd[this.depth] = 0;
    this.depth++;
  }

  close(): void {
    if (this.depth > 0) this.depth--;
  }

  inObject(): boolean {
    return this.depth > 0 && !this.isList[this.depth - 1];
  }

  nextItem(): void {
    if (this.depth > 0 && this.isList[this.depth - 1]) this.index[this.depth - 1]++;
  }

  setKey(start: number, end: number): void {
    this.keyStart[this.depth - 1] = start;
    this.keyEnd[this.depth - 1] = end;
  }

  private key(level: number): string {
    return JSON.parse(this.json.slice(this.keyStart[level], this.keyEnd[level])) as string;
  }

  /** The top-level key the current value lies below, or null outside the root object. */
  topKey(): string | null {
    return this.depth > 0 && !this.isList[0] ? this.key(0) : null;
  }

  text(): string {
    let path = '';
    for (let level = 0; level < this.depth; level++) {
      if (this.isList[level]) {
        path += `[${this.index[level]}]`;
        continue;
      }
      const key = this.key(level);
      if (!IDENTIFIER.test(key)) path += `[${JSON.stringify(key)}]`;
      else path += level === 0 ? key : `.${key}`;
    }
    return path;
  }
}

function isBelow(topKey: string | null, keys: readonly string[]): boolean {
  return topKey !== null && keys.includes(topKey);
}

/** The numbers of a valid JSON text whose values a double cannot hold: how many, and the first few with their paths. */
export function findInexactNumbers(json: string, { examples = 3, under }: ScanOptions = {}): InexactNumberScan {
  const found: InexactNumberScan = { count: 0, examples: [] };
  if (!MAY_NOT_SURVIVE.test(json)) return found;
  const stack = new PathStack(json);
  const end = json.length;
  let expectKey = false;
  let at = 0;
  while (at < end) {
    const code = json.charCodeAt(at);
    if (code === QUOTE) {
      const after = stringEnd(json, at);
      if (expectKey) stack.setKey(at, after);
      expectKey = false;
      at = after;
    } else if (code === MINUS || (code >= ZERO && code <= NINE)) {
      const start = at;
      let digits = 0;
      let exponent = false;
      for (; at < end; at++) {
        const next = json.charCodeAt(at);
        if (next >= ZERO && next <= NINE) digits++;
        else if (next === SMALL_E || next === CAPITAL_E) exponent = true;
        else if (next !== DOT && next !== MINUS && next !== PLUS) break;
      }
      if (exponent || digits > SAFE_DIGITS) {
        const literal = json.slice(start, at);
        if (!holdsExactly(literal) && (!under || isBelow(stack.topKey(), under))) {
          found.count++;
          if (found.examples.length < examples) found.examples.push({ path: stack.text(), literal });
        }
      }
    } else {
      if (code === OPEN_OBJECT || code === OPEN_LIST) stack.open(code === OPEN_LIST);
      else if (code === CLOSE_OBJECT || code === CLOSE_LIST) stack.close();
      else if (code === COMMA) stack.nextItem();
      if (code === OPEN_OBJECT || code === COMMA) expectKey = stack.inObject();
      at++;
    }
  }
  return found;
}

/** The first number literal of a valid JSON text whose value a double cannot hold, or null. */
export function lossyNumber(json: string): string | null {
  return findInexactNumbers(json, { examples: 1 }).examples[0]?.literal ?? null;
}
