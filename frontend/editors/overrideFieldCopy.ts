// Copy and paste of override fields between override editors, through the `override`
// clipboard. The clipboard item keeps the editor form's keys ("$" keys for properties).
import { deepToRaw } from '../document/deepToRaw';
import { hasOwn, isRecord, setOwn, type PlainObject } from '../document/plainData';
import type { AttributeField } from './attributeTypes';
import { isEmptyValue } from './emptyValue';
import { copyPoolLayers, normalizeLayer } from '../document/resourceModel/poolLayers';

function isActive(activations: Record<string, boolean>, key: string): boolean {
  return hasOwn(activations, key) && activations[key] === true;
}

/** The copied value of an active field, or undefined when it holds nothing worth copying. */
function copiedValue(field: AttributeField, formData: PlainObject): unknown {
  const key = field.value;
  const spec = field.property;
  const value = formData[key];
  switch (spec.type) {
    case 'range-number': {
      const min = formData[`${key}Min`];
      const max = formData[`${key}Max`];
      if (!isEmptyValue(max)) return [isEmptyValue(min) ? null : min, max];
      return isEmptyValue(min) ? undefined : [min];
    }
    case 'number':
    case 'select':
      return isEmptyValue(value) ? undefined : deepToRaw(value);
    case 'switch':
      return value === null || value === undefined ? undefined : value;
    case 'armor-check-select':
    case 'check-select':
    case 'property-table':
    case 'event-table':
      return Array.isArray(value) && value.length > 0 ? deepToRaw(value) : undefined;
    case 'attributes':
      return isRecord(value) && Object.keys(value).length > 0 ? deepToRaw(value) : undefined;
    case 'select-pool': {
      if (!Array.isArray(value) || value.length === 0) return undefined;
      const layer = normalizeLayer(spec.layer);
      return copyPoolLayers(value, layer > 0 ? layer + 1 : 1);
    }
    default:
      // Texts, booleans, constants (their form value) and unknown types: anything present.
      return value === null || value === undefined ? undefined : deepToRaw(value);
  }
}

/** The active fields' values as one object to put into the `override` clipboard. */
export function copyOverrideFields(
  fields: AttributeField[],
  formData: PlainObject,
  activations: Record<string, boolean>,
): PlainObject {
  const copied: PlainObject = {};
  for (const field of fields) {
    if (!isActive(activations, field.value)) continue;
    const value = copiedValue(field, formData);
    if (value !== undefined) setOwn(copied, field.value, value);
  }
  return copied;
}

/** The keys of a clipboard item that are fields of the current list, with their values. */
export function pasteableFields(fields: AttributeField[], item: unknown): PlainObject {
  const kept: PlainObject = {};
  if (!isRecord(item)) return kept;
  for (const field of fields) if (hasOwn(item, field.value)) setOwn(kept, field.value, item[field.value]);
  return kept;
}

/** Writes pasted values into the form and activates their fields; returns how many. */
export function applyPastedFields(
  fields: AttributeField[],
  pasted: PlainObject,
  formData: PlainObject,
  activations: Record<string, boolean>,
): number {
  let count = 0;
  for (const field of fields) {
    const key = field.value;
    if (!hasOwn(pasted, key)) continue;
    const value = pasted[key];
    if (field.property.type === 'range-number') {
      const list = Array.isArray(value) ? value : [];
      setOwn(formData, `${key}Min`, list.length > 0 ? list[0] : null);
      setOwn(formData, `${key}Max`, list.length > 1 ? list[1] : null);
    } else {
      setOwn(formData, key, deepToRaw(value));
    }
    setOwn(activations, key, true);
    count++;
  }
  return count;
}

export interface PreviewField {
  key: string;
  label: string;
}

/** What the paste preview lists: every field about to be pasted, character properties included, by label. */
export function previewFields(fields: AttributeField[], pasted: PlainObject): PreviewField[] {
  return fields.filter((field) => hasOwn(pasted, field.value)).map((field) => ({ key: field.value, label: field.label || field.value }));
}
