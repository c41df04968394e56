// Character properties are stored in an override's `PropertyChange` list but edited like any
// other override field, under the key "$" + the property's name.
import type { FieldSpec } from '../document/resourceModel/fieldSpec';
import { isPropertyRefused, propertyTemplates, type PropertyTemplate } from '../document/resourceModel/propertyTable';
import type { PropertyAdapterField } from './attributeTypes';

function placeholderOf(property: PropertyTemplate): string {
  switch (property.type) {
    case 'select':
      return '点击选择';
    case 'select-pool':
      return '选择项目';
    case 'int':
    case 'float':
      return `单位：${property.unit ?? '组'}`;
    default:
      return '';
  }
}

function boundsOf(property: PropertyTemplate): Pick<FieldSpec, 'min' | 'max'> {
  const bounds: Pick<FieldSpec, 'min' | 'max'> = {};
  if (property.min !== undefined) bounds.min = property.min;
  if (property.max !== undefined) bounds.max = property.max;
  return bounds;
}

function kindSettings(property: PropertyTemplate): FieldSpec {
  switch (property.type) {
    case 'int':
      return { type: 'number', step: 1, precision: 0, ...boundsOf(property) };
    case 'float':
      return { type: 'number', step: 0.1, ...boundsOf(property) };
    case 'select':
      return { type: 'select', options: property.options };
    case 'select-pool': {
      const spec: FieldSpec = { type: 'select-pool', options: property.options };
      if (property.layer !== undefined) spec.layer = property.layer;
      if (property.addTooltip !== undefined) spec.addTooltip = property.addTooltip;
      return spec;
    }
    default:
      return { type: property.type };
  }
}

/** The field description under which the override editor shows a character property. */
export function propertyAdapter(property: PropertyTemplate): FieldSpec {
  return { ...kindSettings(property), helpTip: property.helpTip, placeholder: placeholderOf(property) };
}

/** The properties offered to one character, in list order, as "$"-named fields. */
export function propertyFieldsFor(properties: unknown, name: string): PropertyAdapterField[] {
  if (!Array.isArray(properties) || !name) return [];
  return propertyTemplates(properties)
    .filter((entry) => !isPropertyRefused(entry, name))
    .map((entry) => ({
      label: entry.label,
      value: `$${entry.value}`,
      property: propertyAdapter(entry),
      _source: 'property_adapter',
    }));
}
