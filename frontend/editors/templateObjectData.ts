// The parameter object that the preset form of a template writes.
import { deepToRaw } from '../document/deepToRaw';
import { hasOwn, isRecord, setOwn, type PlainObject } from '../document/plainData';
import { isEmptyValue } from './emptyValue';
import { parseIndexedKey } from './indexedKey';
import { cleanOverrideCopy } from './overrideMerge';
import { ownValue } from './ownValue';
import { fieldsOf, groupKeyOf, subFieldsOf, type RangeValue, type FormField } from './templateTypes';
import type { EventTemplate } from '../document/resourceModel/eventTemplate';

function writePlainField(data: PlainObject, field: FormField, form: PlainObject): void {
  const key = field.value ?? '';
  const value = ownValue(form, key);
  if (field.property.optional && isEmptyValue(value)) return;
  if (value === undefined) return;
  const indexed = parseIndexedKey(key);
  if (!indexed) {
    setOwn(data, key, deepToRaw(value));
    return;
  }
  const held = ownValue(data, indexed.base);
  const list = Array.isArray(held) ? held : [];
  list[indexed.index] = deepToRaw(value);
  setOwn(data, indexed.base, list);
}

function writeAttributeField(data: PlainObject, key: string, value: unknown): void {
  if (!isRecord(value)) return;
  const cleaned = cleanOverrideCopy(value);
  if (Object.keys(cleaned).length > 0) setOwn(data, key, cleaned);
}

/** A range equal to its defaults, or without a start, is left out. */
function rangeParameter(field: FormField, range: RangeValue | undefined): unknown {
  const start = range?.start;
  const end = range?.end;
  if (isEmptyValue(start)) return undefined;
  const startDefault = field.property.startDefault ?? 0;
  const endDefault = field.property.endDefault ?? 0;
  if (start === startDefault && (isEmptyValue(end) || end === endDefault)) return undefined;
  return isEmptyValue(end) ? start : [start, end];
}

/** The parameters of the form; undefined when the template has no fields. */
export function buildTemplateObjectData(
  template: Pick<EventTemplate, 'properties'> | null | undefined,
  form: PlainObject,
  groups: Record<string, boolean>,
  ranges: Record<string, RangeValue>,
): PlainObject | undefined {
  const fields = fieldsOf(template);
  if (fields.length === 0) return undefined;
  const data: PlainObject = {};
  fields.forEach((field, position) => {
    const key = field.value ?? '';
    switch (field.property.type) {
      case 'optional-group':
        if (hasOwn(groups, groupKeyOf(field, position)) && groups[groupKeyOf(field, position)] === true) {
          for (const sub of subFieldsOf(field)) writePlainField(data, sub, form);
        }
        return;
      case 'attributes':
      case 'zombie-attributes':
        writeAttributeField(data, key, ownValue(form, key));
        return;
      case 'range-number': {
        const value = rangeParameter(field, ownValue(ranges, key) as RangeValue | undefined);
        if (value !== undefined) setOwn(data, key, value);
        return;
      }
      default:
        writePlainField(data, field, form);
    }
  });
  return data;
}
