// The preset form of a template: its first values, the values read from an existing object's
// parameters, and the reset of an optional group that is switched off.
import { deepToRaw } from '../document/deepToRaw';
import { hasOwn, isRecord, setOwn, type PlainObject } from '../document/plainData';
import type { FieldSpec } from '../document/resourceModel/fieldSpec';
import { parseIndexedKey } from './indexedKey';
import { fieldsOf, groupKeyOf, subFieldsOf, type FormField, type TemplateForm } from './templateTypes';
import type { EventTemplate } from '../document/resourceModel/eventTemplate';

const DEFAULT_REGION = { x: 1, y: 1, z: 1, w: 1 };

function firstOf(spec: FieldSpec, fallback: unknown): unknown {
  return deepToRaw(spec.value ?? spec.default ?? fallback);
}

/** A field's first value; undefined leaves it unset (kinds the editor does not know). */
function initialValue(spec: FieldSpec): unknown {
  switch (spec.type) {
    case 'text':
    case 'select':
      return firstOf(spec, '');
    case 'number':
      return firstOf(spec, 0);
    case 'boolean':
      return firstOf(spec, false);
    case 'region':
      return firstOf(spec, DEFAULT_REGION);
    case 'select-pool':
      return [];
    case 'attributes':
    case 'zombie-attributes':
      return {};
    case 'constant':
      return firstOf(spec, undefined);
    default:
      return undefined;
  }
}

function setInitial(values: PlainObject, field: FormField): void {
  const value = initialValue(field.property);
  if (value !== undefined) setOwn(values, field.value ?? '', value);
}

/** The form of a freshly chosen template: every field at its first value. */
export function initialTemplateForm(template: Pick<EventTemplate, 'properties'> | null | undefined): TemplateForm {
  const form: TemplateForm = { values: {}, ranges: {}, groups: {} };
  fieldsOf(template).forEach((field, position) => {
    const spec = field.property;
    if (spec.type === 'optional-group') {
      setOwn(form.groups, groupKeyOf(field, position), spec.enabled === true);
      for (const sub of subFieldsOf(field)) setInitial(form.values, sub);
    } else if (spec.type === 'range-number') {
      setOwn(form.ranges, field.value ?? '', { start: spec.startDefault ?? null, end: spec.endDefault ?? null });
    } else {
      setInitial(form.values, field);
    }
  });
  return form;
}

function readField(form: TemplateForm, field: FormField, parameters: PlainObject): void {
  const key = field.value ?? '';
  if (field.property.type === 'range-number') {
    const stored = hasOwn(parameters, key) ? parameters[key] : undefined;
    if (Array.isArray(stored) && stored.length === 2) setOwn(form.ranges, key, { start: stored[0], end: stored[1] });
    else if (typeof stored === 'number') setOwn(form.ranges, key, { start: stored, end: null });
    return;
  }
  const indexed = parseIndexedKey(key);
  if (indexed) {
    const list = hasOwn(parameters, indexed.base) ? parameters[indexed.base] : undefined;
    if (Array.isArray(list) && indexed.index < list.length) setOwn(form.values, key, deepToRaw(list[indexed.index]));
    return;
  }
  if (hasOwn(parameters, key)) setOwn(form.values, key, deepToRaw(parameters[key]));
}

/** The form of a template filled from an existing object's parameters. */
export function templateFormFrom(template: Pick<EventTemplate, 'properties'> | null | undefined, parameters: unknown): TemplateForm {
  const form = initialTemplateForm(template);
  if (!isRecord(parameters)) return form;
  fieldsOf(template).forEach((field, position) => {
    if (field.property.type !== 'optional-group') return readField(form, field, parameters);
    const held = subFieldsOf(field).filter((sub) => hasOwn(parameters, sub.value ?? ''));
    for (const sub of held) setOwn(form.values, sub.value ?? '', deepToRaw(parameters[sub.value ?? '']));
    setOwn(form.groups, groupKeyOf(field, position), held.length > 0);
  });
  return form;
}

/** What a sub-field returns to when its group is switched off: its `default`, not its `value`. */
function resetValue(spec: FieldSpec): unknown {
  switch (spec.type) {
    case 'number':
      return deepToRaw(spec.default ?? 0);
    case 'boolean':
      return deepToRaw(spec.default ?? false);
    case 'text':
    case 'select':
      return deepToRaw(spec.default ?? '');
    case 'select-pool':
      return [];
    default:
      return undefined;
  }
}

/** Returns the sub-fields of a group to their defaults in the form's values. */
export function resetGroupFields(group: FormField, values: PlainObject): void {
  for (const sub of subFieldsOf(group)) {
    const value = resetValue(sub.property);
    if (value !== undefined) setOwn(values, sub.value ?? '', value);
  }
}
