// Two neighbouring number fields whose labels read as a pair (start and end, x and y, …) are
// shown side by side under one title.
import type { TemplateField } from '../document/resourceModel/fieldSpec';

/** Words of the first and the second label that make a pair. */
const PAIR_WORDS: [string, string][] = [
  ['起点', '起点'],
  ['终点', '终点'],
  ['x', 'y'],
  ['最小', '最大'],
  ['开始', '结束'],
  ['宽', '高'],
  ['长', '宽'],
];

function labelOf(field: TemplateField | undefined): string {
  return field?.label ?? '';
}

function labelsHold(first: string, second: string, words: [string, string]): boolean {
  return first.includes(words[0]) && second.includes(words[1]);
}

/** Fields i and i+1 are both numbers whose labels make a pair. */
export function isPairedNumberField(fields: TemplateField[], index: number): boolean {
  const first = fields[index];
  const second = fields[index + 1];
  if (!first || !second || first.property?.type !== 'number' || second.property?.type !== 'number') return false;
  return PAIR_WORDS.some((words) => labelsHold(labelOf(first), labelOf(second), words));
}

function commonPrefix(first: string, second: string): string {
  const a = Array.from(first);
  const b = Array.from(second);
  let length = 0;
  while (length < a.length && length < b.length && a[length] === b[length]) length++;
  return a.slice(0, length).join('');
}

/** Titles for pairs without a common prefix, by the words of their labels. */
const PAIR_TITLES: [[string, string], string][] = [
  [['最小', '最大'], '数值范围'],
  [['开始', '结束'], '时间范围'],
  [['宽', '高'], '尺寸设置'],
  [['长', '宽'], '尺寸设置'],
  [['x', 'y'], '坐标设置'],
];

/** The title of the pair that starts at field i. */
export function pairFieldTitle(fields: TemplateField[], index: number): string {
  const first = labelOf(fields[index]);
  const second = labelOf(fields[index + 1]);
  const prefix = commonPrefix(first, second);
  if (Array.from(prefix).length >= 2) return prefix;
  const titled = PAIR_TITLES.find(([words]) => labelsHold(first, second, words));
  if (titled) return titled[1];
  return first && second ? `${first}和${second}` : '';
}

/** One row of the preset form: a single field, or two paired number fields under one title. */
export type PresetRow<Field> =
  | { kind: 'field'; field: Field; position: number }
  | { kind: 'pair'; left: Field; right: Field; title: string };

/**
 * The rows of the preset form in field order. Constants are not shown; the right half of a
 * pair is not shown by itself, unless it pairs with the next field too.
 */
export function presetFormRows<Field extends TemplateField>(fields: Field[]): PresetRow<Field>[] {
  const rows: PresetRow<Field>[] = [];
  fields.forEach((field, position) => {
    if (field.property?.type === 'constant') return;
    if (isPairedNumberField(fields, position)) {
      rows.push({ kind: 'pair', left: field, right: fields[position + 1], title: pairFieldTitle(fields, position) });
    } else if (!(position > 0 && isPairedNumberField(fields, position - 1))) {
      rows.push({ kind: 'field', field, position });
    }
  });
  return rows;
}
