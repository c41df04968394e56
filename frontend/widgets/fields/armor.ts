// Rules of the armour select: one piece per slot, no duplicates, and pieces some characters may
// not wear.
import { isRefusedTo, type CharacterRestricted } from '../../document/resourceModel/characterRestriction';
import type { OptionEntry } from '../../document/resourceTypes';

/** An entry of the options' `armor` list. Pieces with equal slots exclude each other. */
export interface ArmorOption extends OptionEntry, CharacterRestricted {
  slot?: unknown;
}

function slotOf(value: unknown, options: readonly ArmorOption[]): unknown {
  return options.find((option) => option.value === value)?.slot ?? null;
}

/**
 * The list with one piece per slot and no duplicates or empty entries. The later value of a slot
 * (and of a duplicate) wins; the kept values stay in their list order.
 */
export function normalizeArmor(values: unknown, options: readonly ArmorOption[]): unknown[] {
  if (!Array.isArray(values)) return [];
  const kept: unknown[] = [];
  const heldSlots = new Set<unknown>();
  for (let i = values.length - 1; i >= 0; i--) {
    const value = values[i];
    if (value == null || value === '' || kept.includes(value)) continue;
    const slot = slotOf(value, options);
    if (slot !== null && heldSlots.has(slot)) continue;
    if (slot !== null) heldSlots.add(slot);
    kept.push(value);
  }
  return kept.reverse();
}

/**
 * Whether a piece cannot be chosen now: refused to the characters, or its slot already held by a
 * chosen piece. A chosen piece is never disabled, so a stored piece that breaks a list can
 * still be removed.
 */
export function isArmorOptionDisabled(
  option: ArmorOption,
  selected: readonly unknown[],
  characters: readonly string[],
  options: readonly ArmorOption[],
): boolean {
  if (selected.includes(option.value)) return false;
  if (isRefusedTo(option, characters)) return true;
  const slot = option.slot ?? null;
  return slot !== null && selected.some((value) => slotOf(value, options) === slot);
}
