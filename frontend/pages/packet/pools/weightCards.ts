// Weight cards as the weight table and its dialog edit them: the dialog's form, the card it
// saves, and the table's cells and copies.
import { deepToRaw } from '../../../document/deepToRaw';
import { hasOwn, isRecord, type PlainObject } from '../../../document/plainData';
import type { WeightCard } from '../../../document/types';
import { objectOverrideMerge } from '../../../editors/overrideMerge';

const BALANCE_KEYS = ['MaxNum', 'MaxMagnification', 'MinNum', 'MinMagnification'] as const;
type BalanceKey = (typeof BALANCE_KEYS)[number];

export const UPPER_DEFAULTS = { MaxNum: 9, MaxMagnification: 0.1 };
export const LOWER_DEFAULTS = { MinNum: 3, MinMagnification: 3 };
const DEFAULT_WEIGHT = 20;

export interface WeightForm {
  Name: string;
  Weight: unknown;
  MaxNum: unknown;
  MaxMagnification: unknown;
  MinNum: unknown;
  MinMagnification: unknown;
  upper: boolean;
  lower: boolean;
  Override: PlainObject;
}

/** The card a new row starts from. */
export function newWeightCard(): PlainObject {
  return { Name: '', Weight: DEFAULT_WEIGHT };
}

function present(card: PlainObject, key: string, fallback: unknown): unknown {
  return hasOwn(card, key) ? card[key] : fallback;
}

/** The dialog's form for a card; an empty or missing card gives every default and no pairs. */
export function weightFormOf(packetData: unknown): WeightForm {
  const card = isRecord(packetData) ? packetData : {};
  return {
    Name: typeof card.Name === 'string' ? card.Name : '',
    Weight: present(card, 'Weight', DEFAULT_WEIGHT),
    MaxNum: present(card, 'MaxNum', UPPER_DEFAULTS.MaxNum),
    MaxMagnification: present(card, 'MaxMagnification', UPPER_DEFAULTS.MaxMagnification),
    MinNum: present(card, 'MinNum', LOWER_DEFAULTS.MinNum),
    MinMagnification: present(card, 'MinMagnification', LOWER_DEFAULTS.MinMagnification),
    upper: hasOwn(card, 'MaxNum') && hasOwn(card, 'MaxMagnification'),
    lower: hasOwn(card, 'MinNum') && hasOwn(card, 'MinMagnification'),
    Override: isRecord(card.Override) ? deepToRaw(card.Override) : {},
  };
}

const isFilled = (value: unknown) => value !== undefined && value !== null && value !== '';

/** A card needs its name and a weight other than 0, and an enabled pair both of its values. */
export function canSaveWeightForm(form: WeightForm): boolean {
  const pairFilled = (on: boolean, count: unknown, rate: unknown) => !on || (isFilled(count) && isFilled(rate));
  return (
    form.Name !== '' &&
    isFilled(form.Weight) &&
    form.Weight !== 0 &&
    pairFilled(form.upper, form.MaxNum, form.MaxMagnification) &&
    pairFilled(form.lower, form.MinNum, form.MinMagnification)
  );
}

/** The card the dialog saves: each balance pair only when enabled, the override only when something is left. */
export function weightCardOf(form: WeightForm): WeightCard {
  const card: PlainObject = { Name: form.Name, Weight: form.Weight };
  if (form.upper) Object.assign(card, { MaxNum: form.MaxNum, MaxMagnification: form.MaxMagnification });
  if (form.lower) Object.assign(card, { MinNum: form.MinNum, MinMagnification: form.MinMagnification });
  objectOverrideMerge(card, form.Override);
  return card as WeightCard;
}

function withBalance(row: PlainObject, copy: PlainObject): PlainObject {
  for (const key of BALANCE_KEYS) if (hasOwn(row, key)) copy[key] = row[key];
  return copy;
}

/** What the dialog edits for a row: its name, weight, the balance keys and override it has. */
export function editCopyOf(row: PlainObject): PlainObject {
  const copy = withBalance(row, { Name: row.Name, Weight: row.Weight });
  if (hasOwn(row, 'Override')) copy.Override = deepToRaw(row.Override);
  return copy;
}

/** A copied row: the same card and balance, without the override. */
export function rowCopyOf(row: PlainObject): PlainObject {
  return withBalance(row, { Name: row.Name, Weight: row.Weight });
}

const isUnset = (value: unknown) => value === undefined || value === null || value === 0;

/** A balance cell: the stored value, or the word for "no rule". */
export function balanceCell(row: PlainObject, key: BalanceKey): string {
  const value = row[key];
  if (isUnset(value)) return key.endsWith('Num') ? '无限制' : '无';
  return String(value);
}
