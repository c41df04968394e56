// The override editor's form: one value per field (two for a range, key + "Min" and key +
// "Max") and one activation flag per field; only active fields are written back.
import { deepToRaw } from '../document/deepToRaw';
import { hasOwn, isRecord, setOwn, type PlainObject } from '../document/plainData';
import type { FieldSpec } from '../document/resourceModel/fieldSpec';
import type { AttributeField } from './attributeTypes';
import { isEmptyValue } from './emptyValue';
import { copyPoolLayers, normalizeLayer } from '../document/resourceModel/poolLayers';

export interface OverrideForm {
  formData: PlainObject;
  activations: Record<string, boolean>;
}

const LIST_TYPES = new Set(['armor-check-select', 'check-select', 'property-table', 'event-table']);

function copyListOrEmpty(value: unknown): unknown[] {
  return Array.isArray(value) ? deepToRaw(value) : [];
}

/** A range value as its two inputs: [a, b], {min, max} or a single start. */
function rangeBounds(value: unknown): { min: unknown; max: unknown } {
  if (Array.isArray(value)) return { min: value[0] ?? null, max: value[1] ?? null };
  if (isRecord(value)) return { min: value.min ?? null, max: value.max ?? null };
  return { min: value, max: null };
}

function isPresent(value: unknown): boolean {
  return value !== undefined && value !== null;
}

/** The form value of a field that the override does not hold. */
function absentFormValue(spec: FieldSpec): unknown {
  const fallback = spec.default;
  switch (spec.type) {
    case 'number':
    case 'select':
      return fallback ?? null;
    case 'switch':
      return fallback ?? false;
    case 'attributes':
      return isRecord(fallback) ? deepToRaw(fallback) : {};
    case 'select-pool': {
      const layer = normalizeLayer(spec.layer);
      return layer > 0 ? copyPoolLayers(fallback, layer + 1) : copyListOrEmpty(fallback);
    }
    default:
      return LIST_TYPES.has(String(spec.type)) ? copyListOrEmpty(fallback) : fallback;
  }
}

/** The form and the activations of an override (in editor form) for a field list. */
export function buildOverrideForm(fields: AttributeField[], override: PlainObject): OverrideForm {
  const formData: PlainObject = {};
  const activations: Record<string, boolean> = {};
  for (const field of fields) {
    const key = field.value;
    const spec = field.property;
    if (spec.type === 'range-number') {
      const stored = hasOwn(override, key) ? override[key] : undefined;
      const present = isPresent(stored);
      const source = present ? stored : spec.default;
      const { min, max } = present || isPresent(source) ? rangeBounds(source) : { min: null, max: null };
      setOwn(formData, `${key}Min`, min);
      setOwn(formData, `${key}Max`, max);
      setOwn(activations, key, present);
      continue;
    }
    const present = hasOwn(override, key);
    setOwn(formData, key, present ? deepToRaw(override[key]) : absentFormValue(spec));
    setOwn(activations, key, present);
  }
  return { formData, activations };
}

function writtenRange(min: unknown, max: unknown): unknown[] | undefined {
  if (!isEmptyValue(max)) return [isEmptyValue(min) ? null : Number(min), Number(max)];
  if (!isEmptyValue(min)) return [Number(min)];
  return undefined;
}

function nonEmptyListCopy(value: unknown): unknown[] | undefined {
  return Array.isArray(value) && value.length > 0 ? deepToRaw(value) : undefined;
}

/** What an active field writes into the override; undefined writes nothing. */
function writtenValue(field: AttributeField, formData: PlainObject): unknown {
  const key = field.value;
  const spec = field.property;
  const value = formData[key];
  switch (spec.type) {
    case 'range-number':
      return writtenRange(formData[`${key}Min`], formData[`${key}Max`]);
    case 'number':
    case 'text':
    case 'select':
    case 'switch':
    case 'boolean':
      return isEmptyValue(value) ? undefined : deepToRaw(value);
    case 'armor-check-select':
    case 'check-select':
    case 'property-table':
    case 'event-table':
      return nonEmptyListCopy(value);
    case 'attributes':
      return isRecord(value) && Object.keys(value).length > 0 ? deepToRaw(value) : undefined;
    case 'constant':
      return spec.value !== undefined ? spec.value : spec.default;
    case 'select-pool': {
      if (!Array.isArray(value) || value.length === 0) return undefined;
      const layer = normalizeLayer(spec.layer);
      return copyPoolLayers(value, layer > 0 ? layer + 1 : 1);
    }
    default:
      return undefined;
  }
}

/** The override (in editor form) that the active fields write, in field-list order. */
export function collectOverride(
  fields: AttributeField[],
  formData: PlainObject,
  activations: Record<string, boolean>,
): PlainObject {
  const override: PlainObject = {};
  for (const field of fields) {
    if (!hasOwn(activations, field.value) || !activations[field.value]) continue;
    const value = writtenValue(field, formData);
    if (value !== undefined) setOwn(override, field.value, value);
  }
  return override;
}

/** Field types the override editor edits ("constant" without a widget); others are shown as unsupported and never written. */
export const OVERRIDE_FIELD_TYPES: readonly string[] = [
  'armor-check-select', 'number', 'range-number', 'text', 'select', 'check-select', 'attributes',
  'constant', 'switch', 'boolean', 'property-table', 'event-table', 'select-pool',
];

export function isSupportedOverrideType(type: unknown): boolean {
  return typeof type === 'string' && OVERRIDE_FIELD_TYPES.includes(type);
}

/** Types whose widgets take the whole width of the editor's grid. */
const FULL_WIDTH_TYPES = new Set(['select-pool', 'property-table', 'event-table']);

export function isFullWidthOverrideType(type: unknown): boolean {
  return typeof type === 'string' && FULL_WIDTH_TYPES.has(type);
}
