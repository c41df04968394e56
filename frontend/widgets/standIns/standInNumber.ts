// Rules for a number input's stand-in (Element Plus's input, as NumberInput configures it, drawn
// without the component): which inputs it fits, and the text and states the real one would show.
import { camelize } from 'vue';

// Attributes the stand-in shows; any other one (or a slot) needs the real input from the start.
const DRAWN = new Set(['class', 'style', 'id', 'size', 'disabled', 'placeholder', 'step', 'controlsPosition']);

const isListener = (key: string) => /^on[A-Z]/.test(key);

/** Whether a number input given `attrs` (besides NumberInput's own props) has a stand-in that looks as it would. */
export function standInFitsNumber(attrs: Readonly<Record<string, unknown>>): boolean {
  return Object.keys(attrs).every((key) => DRAWN.has(camelize(key)) || isListener(key));
}

/** What the real input shows and steps from. */
export interface NumberShown {
  /** The text in the input. */
  text: string;
  /** The value it holds once mounted, null when none. */
  current: number | null;
}

/** How the real input is set up: bounds and precision as it is given them, and its value on clear. */
export interface NumberSetup {
  min: number;
  max: number;
  precision?: number;
  valueOnClear: number | null;
}

// The input's own rounding: half up on a trailing 5, where toFixed alone rounds it down.
function toPrecision(value: number, precision: number): number {
  if (precision === 0) return Math.round(value);
  let text = String(value);
  const point = text.indexOf('.');
  if (point === -1 || !text.replace('.', '')[point + precision]) return value;
  if (text.endsWith('5')) text = `${text.slice(0, -1)}6`;
  return Number.parseFloat(Number(text).toFixed(precision));
}

// The value the input makes of a stored one when it is given it.
function verified(value: unknown, { min, max, precision, valueOnClear }: NumberSetup): number | null {
  let result = Number(value);
  if (value === null || value === undefined || Number.isNaN(result)) return null;
  if (value === '') {
    if (valueOnClear === null) return null;
    result = valueOnClear;
  }
  if (precision !== undefined) result = toPrecision(result, precision);
  return Math.min(Math.max(result, min), max);
}

/** The value the real number input reports for `text` typed into it (null for none). */
export function typedNumber(text: string, setup: NumberSetup): number | null {
  return verified(text === '' ? null : Number(text), setup);
}

/** The text and value the real number input shows for a stored `value`. */
export function shownNumber(value: unknown, setup: NumberSetup): NumberShown {
  const current = verified(value, setup);
  if (current === null) return { text: '', current };
  return { text: setup.precision === undefined ? String(current) : current.toFixed(setup.precision), current };
}
