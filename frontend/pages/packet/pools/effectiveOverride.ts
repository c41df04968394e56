// Whether a card's override changes anything worth marking: the pool rows and dialogs turn
// their edit buttons to the warning colour for it.
import { isRecord } from '../../../document/plainData';

function isEffectiveValue(value: unknown): boolean {
  if (typeof value === 'string') return value.trim() !== '';
  if (typeof value === 'number') return value !== 1;
  return value !== null && value !== undefined;
}

export function isEffectiveOverride(override: unknown): boolean {
  return isRecord(override) && Object.values(override).some(isEffectiveValue);
}
