// The items that a "Hand" line of the dialogue shows: at most four non-blank names.

export const HAND_MODE = 'Hand';
export const MAX_HAND_ITEMS = 4;

const isFilled = (value: unknown): value is string => typeof value === 'string' && value.trim() !== '';

/** The items an `Arg` stands for: its non-blank texts, at most four; a non-blank text is one (trimmed). */
export function handItemsOf(arg: unknown): string[] {
  if (Array.isArray(arg)) return arg.filter(isFilled).slice(0, MAX_HAND_ITEMS);
  return isFilled(arg) ? [arg.trim()] : [];
}

/** How many item selects a line shows: one empty select after the filled ones, four at most. */
export function handSelectCount(items: readonly string[]): number {
  return Math.min(items.length + 1, MAX_HAND_ITEMS);
}

/** The items after choosing `value` on select `index`: empty removes, else replaces or appends. */
export function chooseHandItem(items: readonly string[], index: number, value: unknown): string[] {
  const chosen = typeof value === 'string' ? value.trim() : '';
  const next = [...items];
  if (index < items.length) {
    if (chosen === '') next.splice(index, 1);
    else next[index] = chosen;
  } else if (index === items.length && items.length < MAX_HAND_ITEMS && chosen !== '') {
    next.push(chosen);
  }
  return next;
}

/** Keeps `Arg` only on a "Hand" line and only with items in it. */
export function cleanHandLine(line: Record<string, unknown>): void {
  if (line.Mode !== HAND_MODE) {
    delete line.Arg;
    return;
  }
  setHandItems(line, handItemsOf(line.Arg));
}

/** Stores the items as `Arg`, or removes it when there are none. */
export function setHandItems(line: Record<string, unknown>, items: readonly string[]): void {
  const cleaned = handItemsOf(items);
  if (cleaned.length > 0) line.Arg = cleaned;
  else delete line.Arg;
}
